# The benchmark's own programs, built only by bench/run: the floor and the map watcher.
add_executable(bench_floor EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/floor.cpp)
target_link_libraries(bench_floor PRIVATE Qt6::Widgets)
add_executable(bench_mapwatch EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/mapwatch.cpp)
target_link_libraries(bench_mapwatch PRIVATE ${XCB_LIBRARY})
