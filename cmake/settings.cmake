# Language, warnings and the functions that every folder's CMakeLists.txt uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers that leave out defaulted members are this project's way of naming arguments.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Where the asset builder puts everything that the app loads: beside the executables.
set(QUELLMARS_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

# What the app, its tools and its tests are compiled with. The asset builder stands apart: it is never sanitized.
add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(QUELLMARS_SANITIZE)
  # The undefined-behaviour group leaves out a double too large for the integer that it is turned into.
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  # At -O1 with the sanitizers, g++ 12 takes initialised std::optional values for uninitialised ones.
  target_compile_options(project_options INTERFACE ${sanitizers} -O1 -g1 -Wno-maybe-uninitialized)
  target_compile_definitions(project_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(project_options INTERFACE ${sanitizers})
endif()

# Makes a library of the current folder's sources. The further arguments are the libraries that its headers use.
function(quellmars_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC project_options ${ARGN})
endfunction()
