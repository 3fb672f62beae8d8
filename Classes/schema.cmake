# The wire schema: the area folders hold only .proto files; their C++ classes are generated here
# into the build tree and built into the static library `schema` (full runtime, so descriptors
# and reflection are available). Callers include "login/LoginCommand.pb.h",
# "common/CommonData.pb.h", "player/PlayerCommand.pb.h" and so on.
#
# The two login files are compiled with their own folder as the import root, so they are named
# and registered without a folder ("LoginCommand.proto"); every other file is named relative to
# this folder ("common/CommonData.proto").

set(LL_SCHEMA_OUT ${CMAKE_CURRENT_BINARY_DIR}/schema)

set(LL_LOGIN_PROTOS
  LoginCommandCode.proto
  LoginCommand.proto)

set(LL_WORLD_PROTOS
  common/CommonEnum.proto
  common/CommonData.proto
  common/CommonBonus.proto
  player/PlayerCommandCode.proto
  player/PlayerCommand.proto
  achievement/AchievementCommandCode.proto
  achievement/AchievementCommand.proto
  activity/ActivityCommandCode.proto
  activity/ActivityCommand.proto
  gm/GmCommandCode.proto
  gm/GmCommand.proto
  head/HeadCommandCode.proto
  head/HeadCommand.proto
  lottery/LotteryCommandCode.proto
  lottery/LotteryCommand.proto
  message/MessageCode.proto
  message/MessageCommand.proto
  notice/GameNoticeCode.proto
  notice/GameNoticeCommand.proto
  rank/RankCommandCode.proto
  rank/RankCommand.proto
  shop/ShopCommandCode.proto
  shop/ShopCommand.proto
  sign/SignCommandCode.proto
  sign/SignCommand.proto
  task/TaskCommandCode.proto
  task/TaskCommand.proto)

# ll_schema_generate(<root> <output folder> <sources var> <files...>)
function(ll_schema_generate root out srcs_var)
  set(inputs "")
  set(outputs "")
  foreach(proto ${ARGN})
    string(REGEX REPLACE "\\.proto$" "" stem ${proto})
    list(APPEND inputs ${root}/${proto})
    list(APPEND outputs ${out}/${stem}.pb.cc ${out}/${stem}.pb.h)
  endforeach()
  string(REPLACE ";" "\\;" files "${ARGN}")
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND}
      -DPROTOC=$<TARGET_FILE:protobuf::protoc> -DROOT=${root} -DOUT=${out} -DFILES=${files}
      -P ${PROJECT_SOURCE_DIR}/cmake/RunProtoc.cmake
    DEPENDS ${inputs} protobuf::protoc ${PROJECT_SOURCE_DIR}/cmake/RunProtoc.cmake
    COMMENT "Generating the schema classes of ${root}"
    VERBATIM)
  set(${srcs_var} ${outputs} PARENT_SCOPE)
endfunction()

ll_schema_generate(${CMAKE_CURRENT_SOURCE_DIR}/login ${LL_SCHEMA_OUT}/login login_srcs ${LL_LOGIN_PROTOS})
ll_schema_generate(${CMAKE_CURRENT_SOURCE_DIR} ${LL_SCHEMA_OUT} world_srcs ${LL_WORLD_PROTOS})

add_library(schema STATIC ${login_srcs} ${world_srcs})
target_link_libraries(schema PUBLIC protobuf::libprotobuf)
# SYSTEM: warnings inside generated headers are not ours to fix.
target_include_directories(schema SYSTEM PUBLIC ${LL_SCHEMA_OUT})

# A file's descriptor is registered by its object's static initialiser, which the linker would
# leave out of a program that names none of the file's classes. Every program that links the
# schema asks for each file's descriptor table, so all 29 files are in the generated pool.
foreach(proto ${LL_LOGIN_PROTOS} ${LL_WORLD_PROTOS})
  if(NOT proto MATCHES "^[A-Za-z0-9/]+\\.proto$")
    message(FATAL_ERROR "schema file name ${proto} needs protoc's symbol escaping here")
  endif()
  string(REPLACE "/" "_2f" symbol ${proto})
  string(REPLACE "." "_2e" symbol ${symbol})
  target_link_options(schema INTERFACE "LINKER:--undefined=descriptor_table_${symbol}")
endforeach()
