# Fails when a folder of src/ includes a folder it may not, or when two folders include each
# other. Every folder is ruled, from the bottom up: base (the standard library only); the
# chess library (core < engine < notation), the game review's analysis on the engine
# (review), puzzles on the library and the review (puzzles), and the engine protocol over the
# library (uci); the
# platform, which knows no chess; what the menu hands a game (choices) and sound; the board
# views; the game and the tile board; and at the top the app shell and the tools, which do not
# include each other. A new folder of src/ fails until it is given its place here.
# Inside the platform every module (a folder, or a file at its top such as Math.h) includes
# only the modules before it in platform_order.
#   cmake -DSOURCE_DIR=<checkout> -P tests/LayerIncludes.cmake
cmake_minimum_required(VERSION 3.25)
set(chess base core engine notation)
set(allowed_base "")
set(allowed_core base)
set(allowed_engine base core)
set(allowed_notation base core engine)
set(allowed_review base core engine)
set(allowed_puzzles ${chess} review)
set(allowed_uci ${chess} review)
set(allowed_platform base)
set(allowed_choices ${chess} platform)
set(allowed_sound base platform choices)
set(allowed_view ${chess} platform choices sound)
set(allowed_game ${chess} review puzzles platform choices sound view)
set(allowed_tileboard ${chess} platform choices sound view)
set(allowed_shell ${chess} review puzzles platform choices sound view game tileboard)
set(allowed_tools ${chess} uci review puzzles platform choices sound view game tileboard)

# The platform's modules from the bottom up: the basics (log, vectors, time, text, boxes and
# rays), the backend's face (window, renderer, audio device, and the running window) and the
# screen read through it, objects, storage, rendering, physics, the ready-made primitives,
# input, UI, the frame loop's helpers (detail/) and the frame loop, then what runs inside an
# application (sound sources, ads) and the backends.
set(platform_order Log Math Time Utf8 Bounds Backend Screen object storage render physics Primitives input ui detail
    Application audio ads headless gl web)

set(src "${SOURCE_DIR}/src")
file(GLOB entries RELATIVE "${src}" "${src}/*")
set(folders "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${src}/${entry}")
    list(APPEND folders "${entry}")
  endif()
endforeach()

set(problems "")
set(edges "")
foreach(folder IN LISTS folders)
  if(NOT DEFINED allowed_${folder})
    list(APPEND problems "src/${folder}/ has no place in the order of tests/LayerIncludes.cmake")
    continue()
  endif()
  file(GLOB_RECURSE files "${src}/${folder}/*.h" "${src}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" target "${include}")
      if(target STREQUAL folder OR NOT target IN_LIST folders)
        continue()
      endif()
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      list(APPEND edges "${folder}>${target}")
      if(NOT target IN_LIST allowed_${folder})
        list(APPEND problems "${shown} includes ${target}/, which ${folder}/ may not")
      endif()
    endforeach()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES edges)
foreach(edge IN LISTS edges)
  string(REPLACE ">" ";" pair "${edge}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  if("${to}>${from}" IN_LIST edges AND from STRLESS to)
    list(APPEND problems "${from}/ and ${to}/ include each other")
  endif()
endforeach()

# The module of a platform file or include ("ui/Button.h" is ui, "Math.h" is Math).
function(platform_module path out)
  if(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    get_filename_component(stem "${path}" NAME_WE)
    set(${out} "${stem}" PARENT_SCOPE)
  endif()
endfunction()

set(platform "${src}/platform")
file(GLOB_RECURSE files RELATIVE "${platform}" "${platform}/*.h" "${platform}/*.cpp")
foreach(file IN LISTS files)
  platform_module("${file}" module)
  list(FIND platform_order "${module}" rank)
  if(rank LESS 0)
    list(APPEND problems "src/platform/${file}: its module ${module} has no place in platform_order")
    continue()
  endif()
  file(STRINGS "${platform}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"platform/")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"platform/([^\"]+)\".*" "\\1" target "${include}")
    platform_module("${target}" to)
    list(FIND platform_order "${to}" below)
    if(NOT to STREQUAL module AND NOT (below GREATER_EQUAL 0 AND below LESS rank))
      list(APPEND problems "src/platform/${file} includes platform/${target}, above its module ${module}")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "layer includes broken:\n  ${text}")
endif()
list(JOIN folders ", " shown)
message(STATUS "layer includes: ${shown} keep to their order, and so do the platform's modules")
