# What the browser build (the `web` preset, emscripten) needs before any target is made.
#
# Every object is compiled with threads (the computer thinks on a worker) and with exceptions
# (the readers of text throw and the game catches). The header-only libraries come from the
# Debian packages the desktop build uses; emscripten's toolchain only searches its own sysroot,
# and adding /usr/include whole would put glibc's headers in front of its C library, so each
# library's own folder is linked into a folder of the build and given the target name its
# package config would define.
set(QUILLMATE_WEB_FLAGS "-pthread -fexceptions")
string(APPEND CMAKE_C_FLAGS " ${QUILLMATE_WEB_FLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${QUILLMATE_WEB_FLAGS} -Wno-deprecated-experimental-coroutine")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${QUILLMATE_WEB_FLAGS}")

set(QUILLMATE_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${QUILLMATE_HOST_HEADERS}")
foreach(folder glm nlohmann stb)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/bootstrap")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${QUILLMATE_HOST_HEADERS}/${folder}" SYMBOLIC)
endforeach()

# find_package(glm) and find_package(nlohmann_json 3) find these configs.
foreach(package glm nlohmann_json)
  set(config_dir "${CMAKE_BINARY_DIR}/host-packages/${package}")
  file(WRITE "${config_dir}/${package}Config.cmake"
    "if(NOT TARGET ${package}::${package})\n"
    "  add_library(${package}::${package} INTERFACE IMPORTED)\n"
    "  set_target_properties(${package}::${package} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${QUILLMATE_HOST_HEADERS}\")\n"
    "endif()\n")
  file(WRITE "${config_dir}/${package}ConfigVersion.cmake"
    "set(PACKAGE_VERSION 3.11)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
  set(${package}_DIR "${config_dir}" CACHE PATH "" FORCE)
endforeach()
