# net: the game-server connection, its frames and threads, the received-message pool, the route
# table and the request functions.
add_library(net STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/AssembleFunction.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/BuiltinNotices.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ByteManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/CommandRoute.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/GxBuffer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Message.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MessageStream.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/NetClock.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ODSocket.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/QPKClient.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ReceiveMessagePool.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/RequestFrame.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ServerConnection.cpp)
target_include_directories(net PUBLIC ${CMAKE_SOURCE_DIR}/Classes)
target_link_libraries(net PUBLIC engine Threads::Threads)
