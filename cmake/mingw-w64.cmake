# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: the Quorvel developers

# The cross build for 64-bit Windows with Debian's MinGW-w64 compiler
# (g++-mingw-w64-x86-64-posix); its programs and tests run under Wine:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry the compiler's runtime, so that they need no DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# GoogleTest is built from the sources Debian's googletest package ships.
set(QUORVEL_GTEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest sources to build with the tests")

# CLI11, nlohmann-json and Boost are header-only: Debian's packages serve the
# cross build through a prefix of their own that holds only their headers and
# CMake files (the host's /usr/include as a whole would hide the MinGW headers).
# Boost's own CMake files point at the host's /usr/include, so Boost is found
# by its headers alone.
if(CMAKE_BINARY_DIR)
  set(_quorvel_headers ${CMAKE_BINARY_DIR}/host-header-packages)
  foreach(_quorvel_link IN ITEMS include/CLI include/nlohmann include/boost share/cmake/CLI11 share/cmake/nlohmann_json)
    if(NOT EXISTS ${_quorvel_headers}/${_quorvel_link})
      get_filename_component(_quorvel_folder ${_quorvel_headers}/${_quorvel_link} DIRECTORY)
      file(MAKE_DIRECTORY ${_quorvel_folder})
      file(CREATE_LINK /usr/${_quorvel_link} ${_quorvel_headers}/${_quorvel_link} SYMBOLIC)
    endif()
  endforeach()
  set(CLI11_DIR ${_quorvel_headers}/share/cmake/CLI11)
  set(nlohmann_json_DIR ${_quorvel_headers}/share/cmake/nlohmann_json)
  set(Boost_NO_BOOST_CMAKE ON)
  set(Boost_INCLUDE_DIR ${_quorvel_headers}/include)
endif()
