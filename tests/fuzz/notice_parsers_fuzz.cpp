// The 24 player-wide notices through the received-message pool's dispatch, one after another on
// the same stores: any payload leaves stores a screen can use.
#include "BuiltinNotices.h"
#include "CommandRoute.h"
#include "ParserFuzz.h"
#include "ReceiveMessagePool.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::Scratch::get();  // the sign-in notice flushes the settings into its writable folder
    fuzz::setUp();
    static CommandRoute routes;
    static ReceiveMessagePool pool(&routes);
    pool.setNotificationPoster(nullptr);
    engine::LogCapture quiet;
    pool.AddRecevieMessage(fuzz::message(builtinNotices()[data[0] % kBuiltinNoticeCount].cmd, data + 1, size - 1));
    pool.update(0);
    fuzz::check();
    return 0;
}
