# The benchmark's own programs, built only by bench/run: the floor and the screen watcher.
add_executable(bench_floor EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/floor.cpp)
target_link_libraries(bench_floor PRIVATE Qt6::Widgets)
add_executable(bench_screenwatch EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/screenwatch.cpp)
target_link_libraries(bench_screenwatch PRIVATE ${XCB_LIBRARY})
