# Builds the asset generator and turns every source listed in assets.txt into its embedded file.
set(ASSETS_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets)
add_executable(assetgen ${ASSETS_SOURCE_DIR}/generator/main.cpp ${ASSETS_SOURCE_DIR}/generator/svgrender.cpp
    ${ASSETS_SOURCE_DIR}/generator/gifwriter.cpp ${ASSETS_SOURCE_DIR}/generator/wavsynth.cpp)
target_link_libraries(assetgen PRIVATE Qt6::Gui Qt6::Svg)

set(GENERATED_DIR ${CMAKE_BINARY_DIR}/assets)
file(STRINGS ${ASSETS_SOURCE_DIR}/assets.txt asset_lines REGEX "^[a-z]")
set(generated_files "")
foreach(line IN LISTS asset_lines)
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 kind)
    list(GET fields 1 source)
    list(GET fields 2 target)
    set(output ${GENERATED_DIR}/${target})
    get_filename_component(output_dir ${output} DIRECTORY)
    if(kind STREQUAL "wav")
        set(arguments wav ${ASSETS_SOURCE_DIR}/${source} ${output})
    else()
        list(GET fields 3 width)
        list(GET fields 4 height)
        set(arguments ${kind} ${ASSETS_SOURCE_DIR}/${source} ${output} ${width} ${height})
        list(LENGTH fields field_count)
        if(field_count GREATER 5)
            list(GET fields 5 surround)
            list(APPEND arguments ${surround})
        endif()
    endif()
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:assetgen> ${arguments}
        DEPENDS assetgen ${ASSETS_SOURCE_DIR}/${source}
        COMMENT "Generating ${target}"
        VERBATIM)
    list(APPEND generated_files ${output})
endforeach()

set(TUTTIVA_GENERATED_ASSETS ${generated_files})
set(TUTTIVA_ASSET_DIR ${GENERATED_DIR})
