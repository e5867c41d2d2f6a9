find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

# Each of these becomes the target PkgConfig::<name>.
foreach(name fontconfig freetype2 harfbuzz libcrypto libcurl libssl libutf8proc libzip muparser openal
             sdl2 SDL2_image sndfile sqlite3)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()
