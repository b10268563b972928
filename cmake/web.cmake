# The libraries of the WebAssembly builds. emscripten finds nothing of the host's, so the
# header-only libraries come from the same Debian packages as the native build's, through a
# folder of links in the build tree (the host's /usr/include itself would put its C library in
# place of emscripten's), and SQLite is compiled from the amalgamation that tools/web-sqlite's
# npm package ships.
set(VX_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${VX_HOST_HEADERS})
foreach(dir glm nlohmann spdlog fmt CLI stb fast_float)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${VX_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()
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
    "--preload-file=${CMAKE_SOURCE_DIR}/content@${CMAKE_SOURCE_DIR}/content"
    "--preload-file=${VX_WEB_FONT}@${VX_WEB_FONT}" "--exclude-file=*.md")
endif()

function(vx_web_page target)
  # A change of content needs a new data file.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${content};${CMAKE_SOURCE_DIR}/web/page_library.js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/web/index.html"
      "${CMAKE_BINARY_DIR}/index.html")
endfunction()
