#pragma once
// HintOrder: the process-wide queue of the hall's pop-up codes. Parsers of server notices and the
// hall queue codes; the hall shows them one at a time in the order they were queued, and each
// pop-up drops its code when it closes. New codes enter at the front and the code shown is the
// one at the back. A code is queued once: queuing it again while it waits changes nothing.
//
// Only the codes a pop-up exists for are queued (the sign-in board, the invitations of the 24
// activity slots, activity results, the notice board, the QR code); any other code is dropped
// with one log line, so a stray priority from the server can never stall the queue.
//
// Main thread only (parsers queue inside the per-frame dispatch). Lives until the process ends.

#include <deque>

class HintOrder {
public:
    static constexpr int PRIOR_SIGN_IN = 101;
    static constexpr int PRIOR_ACTIVITY = 200;  // plus the activity slot 0 to 23
    static constexpr int PRIOR_ACTIVITY_RESULT = 301;
    static constexpr int PRIOR_NOTICE = 400;
    static constexpr int PRIOR_QR_CODE = 500;

    static HintOrder* GetInstance();
    HintOrder(const HintOrder&) = delete;
    HintOrder& operator=(const HintOrder&) = delete;

    static bool isKnownPrior(int code);

    void pushPrior(int code);    // at the front, unless queued already or unknown
    void popPrior();             // drops the code at the back; nothing when empty
    int checkPrior() const;      // the code at the back; 0 when empty
    void removePrior(int code);  // the first queued occurrence, if any
    void clearPrior();
    bool checkCurrentHavePrior(int code) const;
    // The queued codes from the front (newest) to the back (shown next).
    const std::deque<int>& queued() const { return codes_; }

protected:
    HintOrder() = default;  // tests derive to get a fresh queue

private:
    std::deque<int> codes_;
};
