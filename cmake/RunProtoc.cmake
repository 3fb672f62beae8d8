# cmake -DPROTOC=<protoc> -DROOT=<import root> -DOUT=<output folder> -DFILES=<a;b;...> -P RunProtoc.cmake
# Runs protoc for one import root. Several schema files import a file they do not use; the
# imports are part of the servers' files and stay, so protoc's note about them is dropped here.
# Every other message from protoc is passed on, and a failure fails the build.
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND "${PROTOC}" "--proto_path=${ROOT}" "--cpp_out=${OUT}" ${FILES}
  WORKING_DIRECTORY "${ROOT}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
string(REGEX REPLACE "[^\n]*: warning: Import [^\n]* is unused[.]\n?" "" err "${err}")
if(out OR err)
  message("${out}${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "protoc failed (${rc}) for ${ROOT}")
endif()
