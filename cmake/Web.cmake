# The web build (the `web` preset): the same code compiled by emscripten
# against the libraries scripts/build-web-deps.sh builds into build/web-deps.
set(MS_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
  "Where scripts/build-web-deps.sh put the web build's libraries")
if(NOT EXISTS "${MS_WEB_DEPS}/stamp")
  message(FATAL_ERROR "No web libraries in ${MS_WEB_DEPS}: run scripts/build-web-deps.sh")
endif()

# The game's quiz sequences are coroutines, found under <experimental/> here.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/web/include")
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The JavaScript in EM_JS blocks is not C++: its quotes and $ are no faults.
add_compile_options(-Wno-invalid-pp-token -Wno-dollar-in-identifier-extension)
# A phone downloads every byte of the code before the game starts: the code
# is optimised for size (-Oz, compiled and linked; the frames have time to
# spare), with the smaller allocator.
add_compile_options(-Oz)
add_link_options(-Oz -sMALLOC=emmalloc)
# The engine catches exceptions (a bad clip, a full disk); emscripten's are off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# emcc's JavaScript optimiser needs acorn, installed under web/ with the other npm tools.
set(CMAKE_CXX_LINKER_LAUNCHER env "NODE_PATH=${PROJECT_SOURCE_DIR}/web/node_modules")

# The page's side of a platform file: a library of JavaScript functions
# (web/js/) that the C++ calls by name, linked into whatever links `target`.
function(ms_js_library target name)
  set(script "${PROJECT_SOURCE_DIR}/web/js/${name}")
  target_link_options(${target} INTERFACE "SHELL:--js-library ${script}")
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_DEPENDS ${script})
endfunction()

# The unit tests read the repository's files (assets, fuzz corpus) and write
# temporary folders: under node they see the real file system.
set(MS_WEB_TEST_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

# GoogleTest from Debian's googletest sources, built for wasm.
if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  # Its own CMake names the targets GTest::gtest and GTest::gtest_main.
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
endif()

# The site `make web` builds into build/web: the game's .js, .wasm and packed
# assets, the clip beside them (the page's video element plays it), every
# file of web/page/ as it stands and the service worker that lists them all.
set(MS_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the web build's site goes")
function(ms_web_site target)
  set(assets "${PROJECT_SOURCE_DIR}/assets")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${MS_WEB_SITE}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web,node
    "SHELL:--preload-file ${assets}/fonts@/assets/fonts"
    "SHELL:--preload-file ${assets}/images@/assets/images"
    # The other languages' banners stay beside the page: the page adds the
    # player's own before the game starts (web/page/app.js).
    "SHELL:--exclude-file */images/banner.*.png"
    "SHELL:--preload-file ${assets}/sounds@/assets/sounds"
    # The compiled catalogues beside the assets, where the game looks for
    # them; the page's language comes from the browser (LANG).
    "SHELL:--preload-file ${PROJECT_BINARY_DIR}/locale@/locale")
  add_dependencies(${target} ms_catalogues)
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS "${assets}/fonts/*" "${assets}/images/*" "${assets}/sounds/*"
    "${PROJECT_SOURCE_DIR}/po/*.po")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${packed})
  file(GLOB_RECURSE page CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/web/page"
    "${PROJECT_SOURCE_DIR}/web/page/*")
  set(copied)
  foreach(file ${page})
    add_custom_command(OUTPUT "${MS_WEB_SITE}/${file}"
      COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/web/page/${file}" "${MS_WEB_SITE}/${file}"
      DEPENDS "${PROJECT_SOURCE_DIR}/web/page/${file}")
    list(APPEND copied "${MS_WEB_SITE}/${file}")
  endforeach()
  add_custom_command(OUTPUT "${MS_WEB_SITE}/assets/video/intro.mp4"
    COMMAND ${CMAKE_COMMAND} -E copy "${assets}/video/intro.mp4" "${MS_WEB_SITE}/assets/video/intro.mp4"
    DEPENDS "${assets}/video/intro.mp4")
  file(GLOB banners CONFIGURE_DEPENDS RELATIVE "${assets}" "${assets}/images/banner.*.png")
  foreach(file ${banners})
    add_custom_command(OUTPUT "${MS_WEB_SITE}/assets/${file}"
      COMMAND ${CMAKE_COMMAND} -E copy "${assets}/${file}" "${MS_WEB_SITE}/assets/${file}"
      DEPENDS "${assets}/${file}")
    list(APPEND copied "${MS_WEB_SITE}/assets/${file}")
  endforeach()
  add_custom_target(${target}-page ALL DEPENDS ${copied} "${MS_WEB_SITE}/assets/video/intro.mp4")
  # The page's loading bar learns how many bytes the game's files come to.
  add_custom_target(${target}-page-sizes ALL
    COMMAND "${PROJECT_SOURCE_DIR}/web/stamp-page.sh" "${MS_WEB_SITE}" VERBATIM)
  add_dependencies(${target}-page-sizes ${target} ${target}-page)
  # The service worker last, once every file it lists is in the site.
  add_custom_target(${target}-service-worker ALL
    COMMAND "${PROJECT_SOURCE_DIR}/web/stamp-service-worker.sh" "${MS_WEB_SITE}" "${PROJECT_VERSION}"
    DEPENDS "${PROJECT_SOURCE_DIR}/web/sw.js" VERBATIM)
  add_dependencies(${target}-service-worker ${target} ${target}-page ${target}-page-sizes)
  # Then the brotli and gzip copies a static host sends (the worker's own too).
  add_custom_target(${target}-compressed ALL
    COMMAND "${PROJECT_SOURCE_DIR}/web/precompress.sh" "${MS_WEB_SITE}" VERBATIM)
  add_dependencies(${target}-compressed ${target}-service-worker)
endfunction()
