# Every dependency comes from Debian's packages (scripts/setup.sh installs them).
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)
find_package(CURL REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(tinyxml2 CONFIG REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(ll_rapidjson INTERFACE)
target_include_directories(ll_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR})

find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
add_library(ll_httplib INTERFACE)
target_include_directories(ll_httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
# Debian builds the library split (declarations in the header, code in libcpp-httplib) with its
# TLS and compression switches on; the pkg-config module carries both the library and the switches
# the header must see to match it.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(ll_httplib INTERFACE PkgConfig::HTTPLIB Threads::Threads)

# The one font text is measured and drawn with (fonts-wqy-microhei): CJK and Latin in one file.
find_file(LL_FONT_FILE wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy NO_DEFAULT_PATH REQUIRED
  DOC "The font file labels are measured and drawn with")
