set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)

# The program's folder: complete in itself, it works wherever it is copied.
set(VELMORA_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)

# Tables of descriptions leave their trailing members at the default on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(VELMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# One layer of the program, and the layers that it may use.
function(velmora_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
    add_library(${name} STATIC ${layer_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()

# Copies files of the current source folder into the program's folder.
function(velmora_ship name)
    foreach(file IN LISTS ARGN)
        add_custom_command(OUTPUT ${VELMORA_PROGRAM_DIR}/${file}
            COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${VELMORA_PROGRAM_DIR}/${file}
            DEPENDS ${file})
        list(APPEND shipped ${VELMORA_PROGRAM_DIR}/${file})
    endforeach()
    add_custom_target(${name} ALL DEPENDS ${shipped})
endfunction()
