# The browser build (emscripten): the libraries come from scripts/web-deps' prefix (VX_WEB_DEPS),
# the header-only ones from the distribution's own headers, seen through a folder of links so
# that no other host header can be picked up by mistake.
set(VX_WEB_DEPS "" CACHE PATH "Prefix that scripts/web-deps built (SDL2, SDL2_ttf, SDL2_mixer, SQLite)")
if(NOT VX_WEB_DEPS OR NOT EXISTS "${VX_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "the web build needs -DVX_WEB_DEPS=$(scripts/web-deps); scripts/web passes it")
endif()
# EM_ASM's $0 arguments; coroutines from their experimental header (see core/routine.h).
# The engine catches its faults: exceptions must be caught, not only thrown.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
list(APPEND VX_WARNINGS -Wno-dollar-in-identifier-extension -Wno-deprecated-experimental-coroutine)
list(APPEND CMAKE_FIND_ROOT_PATH "${VX_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${VX_WEB_DEPS}")

set(vx_host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${vx_host_headers}")
foreach(dir nlohmann spdlog fmt glm CLI stb)
  if(NOT EXISTS "${vx_host_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${vx_host_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()

function(vx_header_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE "${vx_host_headers}")
  target_compile_definitions(${name} INTERFACE ${ARGN})
endfunction()
vx_header_target(nlohmann_json::nlohmann_json)
vx_header_target(glm::glm)
vx_header_target(CLI11::CLI11)
# The distribution's spdlog uses the separate fmt; both as headers only.
vx_header_target(spdlog::spdlog SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)

add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::SQLITE3 INTERFACE "${VX_WEB_DEPS}/include")
target_link_libraries(PkgConfig::SQLITE3 INTERFACE "${VX_WEB_DEPS}/lib/libsqlite3.a")

if(VX_DESKTOP)
  add_library(PkgConfig::DESKTOP_LIBS INTERFACE IMPORTED GLOBAL)
  target_include_directories(PkgConfig::DESKTOP_LIBS INTERFACE "${VX_WEB_DEPS}/include")
  target_link_libraries(PkgConfig::DESKTOP_LIBS INTERFACE
    "${VX_WEB_DEPS}/lib/libSDL2_ttf.a" "${VX_WEB_DEPS}/lib/libfreetype.a"
    "${VX_WEB_DEPS}/lib/libSDL2_mixer.a" "${VX_WEB_DEPS}/lib/libSDL2.a")
endif()

# One game page (web/index.html): the wasm, its loader and one data file preloaded before main() with the content
# and the interface font at the paths the game reads them from.
set(VX_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
set(VX_WEB_FLAGS -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432 -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall,addRunDependency,removeRunDependency]"
  -sEXIT_RUNTIME=0 -lidbfs.js -sENVIRONMENT=web "--js-library=${CMAKE_SOURCE_DIR}/web/page_library.js")

function(vx_web_page target)
  target_link_options(${target} PRIVATE ${VX_WEB_FLAGS}
    "--preload-file=${CMAKE_SOURCE_DIR}/content@${CMAKE_SOURCE_DIR}/content"
    "--preload-file=${VX_WEB_FONT}@${VX_WEB_FONT}"
    "--exclude-file=*.md")
  # A change of content needs a new data file.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${content};${CMAKE_SOURCE_DIR}/web/page_library.js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/web/index.html"
      "${CMAKE_BINARY_DIR}/index.html")
endfunction()
