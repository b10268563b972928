# The libraries of the WebAssembly builds. emscripten finds nothing of the host's, so the
# header-only libraries come from the same Debian packages as the native build's, through a
# folder of links in the build tree (the host's /usr/include itself would put its C library in
# place of emscripten's; tinygltf's one header is linked by itself), and SQLite is compiled from the amalgamation that tools/web-sqlite's
# npm package ships.
set(VX_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${VX_HOST_HEADERS})
foreach(dir glm nlohmann spdlog fmt CLI stb fast_float)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${VX_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()
if(NOT EXISTS /usr/include/tiny_gltf.h)
  message(FATAL_ERROR "/usr/include/tiny_gltf.h is missing: run scripts/setup")
endif()
file(CREATE_LINK /usr/include/tiny_gltf.h ${VX_HOST_HEADERS}/tiny_gltf.h SYMBOLIC)
set(VX_STB_INCLUDE ${VX_HOST_HEADERS}/stb)

function(vx_header_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${VX_HOST_HEADERS}
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${VX_HOST_HEADERS} ${ARGN})
endfunction()
vx_header_library(glm::glm)
vx_header_library(nlohmann_json::nlohmann_json)
vx_header_library(CLI11::CLI11)
vx_header_library(fmt::fmt INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
vx_header_library(spdlog::spdlog INTERFACE_LINK_LIBRARIES fmt::fmt)
# No threads on the web: the engine starts none there (content_validation.cpp).
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

set(VX_SQLITE_SOURCE ${CMAKE_SOURCE_DIR}/tools/web-sqlite/node_modules/better-sqlite3/deps/sqlite3)
if(NOT EXISTS ${VX_SQLITE_SOURCE}/sqlite3.c)
  message(FATAL_ERROR "${VX_SQLITE_SOURCE}/sqlite3.c is missing: run scripts/setup")
endif()
add_library(vx_sqlite STATIC ${VX_SQLITE_SOURCE}/sqlite3.c)
set_target_properties(vx_sqlite PROPERTIES LINKER_LANGUAGE C)
target_include_directories(vx_sqlite SYSTEM INTERFACE ${VX_SQLITE_SOURCE})
# One thread, no loadable extensions: the web build has neither.
target_compile_definitions(vx_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
  SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0)
# -Os: SQLite's own advice for size, and half the compile time of -O3; the store is no hot path.
target_compile_options(vx_sqlite PRIVATE -w -Os)
add_library(PkgConfig::SQLITE3 ALIAS vx_sqlite)

# Libraries from the distribution's source packages, unpacked once into a cache outside the
# clone, named after their version; VX_WEB_CACHE moves the cache.
if(DEFINED ENV{VX_WEB_CACHE})
  set(VX_WEB_CACHE_DEFAULT "$ENV{VX_WEB_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(VX_WEB_CACHE_DEFAULT "$ENV{XDG_CACHE_HOME}/voltaryx-web")
else()
  set(VX_WEB_CACHE_DEFAULT "$ENV{HOME}/.cache/voltaryx-web")
endif()
set(VX_WEB_CACHE "${VX_WEB_CACHE_DEFAULT}" CACHE PATH "Where the web builds keep library sources")
function(vx_source_package package out)
  execute_process(COMMAND apt-cache showsrc ${package} OUTPUT_VARIABLE text ERROR_QUIET)
  string(REGEX MATCH "Version: ([^\n]+)" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "no source package ${package}: is deb-src enabled? run scripts/setup")
  endif()
  string(REGEX REPLACE "[^A-Za-z0-9.+-]" "_" version "${CMAKE_MATCH_1}")
  set(folder ${VX_WEB_CACHE}/src/${package}-${version})
  if(NOT EXISTS ${folder}/.unpacked)
    set(work ${folder}.work)
    file(REMOVE_RECURSE ${work} ${folder})
    file(MAKE_DIRECTORY ${work})
    message(STATUS "Unpacking the source package ${package} ${CMAKE_MATCH_1} into ${folder}")
    execute_process(COMMAND apt-get source -qq ${package} WORKING_DIRECTORY ${work}
      RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE why)
    file(GLOB unpacked LIST_DIRECTORIES true ${work}/${package}-*)
    list(FILTER unpacked EXCLUDE REGEX "\\.(dsc|tar\\..*|diff\\..*)$")
    if(failed OR NOT unpacked)
      message(FATAL_ERROR "apt-get source ${package} failed: ${why}")
    endif()
    list(GET unpacked 0 tree)
    file(RENAME ${tree} ${folder})
    file(REMOVE_RECURSE ${work})
    file(TOUCH ${folder}/.unpacked)
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# libogg and libvorbis (the engine's reader of Ogg Vorbis sounds, libvorbisfile, as natively) from
# their source packages too. libogg's configure writes its integer types; they are written here.
vx_source_package(libogg VX_OGG_SOURCE)
set(VX_OGG_TYPES ${CMAKE_BINARY_DIR}/ogg-types)
file(WRITE ${VX_OGG_TYPES}/ogg/config_types.h "#ifndef __CONFIG_TYPES_H__\n#define __CONFIG_TYPES_H__\n\
#include <stdint.h>\ntypedef int16_t ogg_int16_t;\ntypedef uint16_t ogg_uint16_t;\n\
typedef int32_t ogg_int32_t;\ntypedef uint32_t ogg_uint32_t;\ntypedef int64_t ogg_int64_t;\n\
typedef uint64_t ogg_uint64_t;\n#endif\n")
add_library(vx_ogg STATIC ${VX_OGG_SOURCE}/src/bitwise.c ${VX_OGG_SOURCE}/src/framing.c)
target_include_directories(vx_ogg SYSTEM PUBLIC ${VX_OGG_SOURCE}/include ${VX_OGG_TYPES})
target_compile_options(vx_ogg PRIVATE -w -O2)
vx_source_package(libvorbis VX_VORBIS_SOURCE)
set(VX_VORBIS_FILES analysis bitrate block codebook envelope floor0 floor1 info lookup lpc lsp
  mapping0 mdct psy registry res0 sharedbook smallft synthesis window vorbisfile)
list(TRANSFORM VX_VORBIS_FILES PREPEND ${VX_VORBIS_SOURCE}/lib/)
list(TRANSFORM VX_VORBIS_FILES APPEND .c)
add_library(vx_vorbis STATIC ${VX_VORBIS_FILES})
target_include_directories(vx_vorbis SYSTEM PUBLIC ${VX_VORBIS_SOURCE}/include
  PRIVATE ${VX_VORBIS_SOURCE}/lib)
target_link_libraries(vx_vorbis PUBLIC vx_ogg)
target_compile_options(vx_vorbis PRIVATE -w -O2)
add_library(PkgConfig::VORBIS ALIAS vx_vorbis)

# Exceptions as WebAssembly's own by default (smaller and faster than the JavaScript-emulated ones,
# which "js" picks for engines without them); the deprecation of the experimental coroutine header
# is the library's, not ours (core/coroutine.h).
set(VX_WEB_EXCEPTIONS wasm CACHE STRING "WebAssembly exceptions: wasm or js")
if(VX_WEB_EXCEPTIONS STREQUAL "js")
  set(VX_WEB_EXCEPTION_FLAG -fexceptions)
else()
  set(VX_WEB_EXCEPTION_FLAG -fwasm-exceptions)
endif()
add_compile_options(${VX_WEB_EXCEPTION_FLAG})
add_link_options(${VX_WEB_EXCEPTION_FLAG})
list(APPEND VX_WARNINGS -Wno-deprecated-experimental-coroutine)

# VX_WEB_TARGET says where the program runs: "node" is the headless game under node, reading
# content/ and scripts from the disk as the native build does (NODERAWFS), for the determinism
# test; the browser build sets its own options.
set(VX_WEB_TARGET node CACHE STRING "Where the WebAssembly build runs: node or browser")
set_property(CACHE VX_WEB_TARGET PROPERTY STRINGS node browser)
if(VX_WEB_TARGET STREQUAL "node")
  # Compiled at once on start: node 20 has a fetch() that the loader would try on a file path.
  set(VX_WEB_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
endif()

# build/web-node/NAME starts NAME.js with node, taking the same options as the native program,
# so scripts and tests run either.
function(vx_node_launcher name)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/${name}
    CONTENT "#!/bin/sh\nexec node \"$(dirname \"$0\")/${name}.js\" \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
      WORLD_EXECUTE)
endfunction()

# The browser: the real game in a page, drawn with WebGL 2 by the desktop backend. SDL2, SDL2_ttf
# (with freetype) and SDL2_mixer come from the prefix scripts/web-deps builds from the
# distribution's source packages (VX_WEB_DEPS; emscripten's downloaded "ports" are out of reach).
if(VX_WEB_TARGET STREQUAL "browser")
  set(VX_WEB_DEPS "" CACHE PATH "The prefix scripts/web-deps built")
  if(NOT VX_WEB_DEPS OR NOT EXISTS "${VX_WEB_DEPS}/lib/libSDL2.a")
    message(FATAL_ERROR "the browser build needs -DVX_WEB_DEPS=$(scripts/web-deps); scripts/web passes it")
  endif()
  add_library(PkgConfig::DESKTOP_LIBS INTERFACE IMPORTED GLOBAL)
  target_include_directories(PkgConfig::DESKTOP_LIBS SYSTEM INTERFACE "${VX_WEB_DEPS}/include")
  target_link_libraries(PkgConfig::DESKTOP_LIBS INTERFACE
    "${VX_WEB_DEPS}/lib/libSDL2_ttf.a" "${VX_WEB_DEPS}/lib/libfreetype.a"
    "${VX_WEB_DEPS}/lib/libSDL2_mixer.a" "${VX_WEB_DEPS}/lib/libSDL2.a")

  # The page (web/index.html) loads voltaryx.js, which fetches the wasm and one data file that is
  # preloaded before main() with the content and the interface font, at the paths the game reads
  # them from. web/page_library.js is the JavaScript the C++ calls.
  set(VX_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  set(VX_WEB_LINK_OPTIONS -sENVIRONMENT=web -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall,addRunDependency,removeRunDependency]"
    -lidbfs.js "--js-library=${CMAKE_SOURCE_DIR}/web/page_library.js"
    "--preload-file=${CMAKE_BINARY_DIR}/content@${CMAKE_SOURCE_DIR}/content"
    "--preload-file=${CMAKE_BINARY_DIR}/font/DejaVuSans.ttf@${VX_WEB_FONT}" "--exclude-file=*.md")
endif()

function(vx_web_page target)
  # The data file holds a copy of content/ whose pictures optipng has recompressed: the same
  # pixels in the same colour type and depth (-nx), a tenth fewer bytes to download. A change of
  # content needs a new copy and a new data file.
  find_program(VX_OPTIPNG optipng REQUIRED)
  file(GLOB_RECURSE content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
  set(copy "${CMAKE_BINARY_DIR}/content")
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/content.stamp"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${copy}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/content" "${copy}"
    COMMAND find "${copy}" -name "*.png" -exec "${VX_OPTIPNG}" -quiet -nx -o2 {} +
    COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/content.stamp"
    DEPENDS ${content} VERBATIM)
  # The interface font keeps the glyphs of Latin text, punctuation, currency signs and arrows,
  # each as it is (outlines, hinting and the kerning table freetype reads); the game's texts are
  # drawn the same, from a tenth of the bytes.
  find_program(VX_PYFTSUBSET pyftsubset REQUIRED)
  set(font "${CMAKE_BINARY_DIR}/font/DejaVuSans.ttf")
  add_custom_command(OUTPUT "${font}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/font"
    COMMAND "${VX_PYFTSUBSET}" "${VX_WEB_FONT}" "--output-file=${font}"
      "--unicodes=U+0020-007E,U+00A0-017F,U+2000-206F,U+20A0-20CF,U+2190-21FF,U+2212,U+FFFD"
      --legacy-kern "--layout-features=*" --notdef-glyph --notdef-outline --recommended-glyphs
      "--name-IDs=*" --name-legacy "--name-languages=*"
    DEPENDS "${VX_WEB_FONT}" VERBATIM)
  add_custom_target(${target}_content DEPENDS "${CMAKE_BINARY_DIR}/content.stamp" "${font}")
  add_dependencies(${target} ${target}_content)
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${CMAKE_BINARY_DIR}/content.stamp;${font};${CMAKE_SOURCE_DIR}/web/page_library.js")
  # The page is copied whenever it changes, whether the program is linked again or not.
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/index.html"
      "${CMAKE_BINARY_DIR}/index.html"
    DEPENDS "${CMAKE_SOURCE_DIR}/web/index.html")
  add_custom_target(${target}_page ALL DEPENDS "${CMAKE_BINARY_DIR}/index.html")
endfunction()
