/*
 * Builds two sibling screens, the waiting panel and the progress panel, and drives the update by
 * switching their visibility, button input, key focus and BACK target together. A press on a
 * waiting button goes through onFreshState, which runs a version check and hands its result to the
 * action for that button. startDownload then calls upgrade(), whose reports come back through
 * onProgress and onError. onError raises a hint, and the hint's first button leads to retry, which
 * brings back the screen the failure interrupted. The node outlives its time on a screen, so
 * showWaiting has to undo whatever state the last visit left.
 */
#include "qpkUpgrade.h"

#include <json/value.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "CodeTrans.h"
#include "DownloadText.h"
#include "JsonRead.h"
#include "LabelMultiLineMixture.h"
#include "ServerAddress.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "qpkConfiguration.h"
#include "qxHint.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"

namespace {

constexpr const char* kClose = "HintUI/qpk_Resources/recharge_close.png";
constexpr const char* kClosePressed = "HintUI/qpk_Resources/recharge_close_2.png";
constexpr const char* kDownload = "update/btn_downloader.png";
constexpr const char* kDownloadPressed = "update/btn_downloader_2.png";
constexpr const char* kExit = "update/btn_exit.png";
constexpr const char* kExitPressed = "update/btn_exit_2.png";
// "当前版本：%s" and "更新完成后将自动重启游戏" in GBK.
constexpr const char* kRestartNoteGbk =
    "\xB8\xFC\xD0\xC2\xCD\xEA\xB3\xC9\xBA\xF3\xBD\xAB\xD7\xD4\xB6\xAF\xD6\xD8\xC6\xF4\xD3\xCE\xCF\xB7";
// In seconds, passed to DelayTime in retry.
constexpr float kRetryDelay = 0.5f;

// Listeners are called for several touch phases; acting on ENDED alone makes one press count once.
bool ended(engine::Widget::TouchEventType type) { return type == engine::Widget::TouchEventType::ENDED; }

void quit() { engine::Director::getInstance()->end(); }

// The parent owns the button through addChild; the returned pointer is for use only and stays
// valid as long as the button remains in the tree.
engine::Button* makeButton(engine::Node* parent, const char* normal, const char* pressed, const engine::Vec2& at) {
    engine::Button* button = engine::Button::create(normal, pressed);
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

// The visible area need not start at 0,0, so its origin is added: origin (0, 60) with a visible
// size of 1280 x 600 gives (640, 360).
engine::Vec2 visibleCentre() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    return engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2);
}

}  // namespace

qpkUpgrade* qpkUpgrade::getInstance() {
    // The lambda runs once, on the first call, so init has finished before a caller sees the
    // pointer.
    static qpkUpgrade* instance = [] {
        auto* panel = new qpkUpgrade();
        panel->init();
        return panel;  // the one reference of new: never released
    }();
    return instance;
}

std::string qpkUpgrade::getApkAddr() const { return downloadFileAddress("qpk.zip"); }
std::string qpkUpgrade::getVersionAddr() const { return downloadFileAddress("version.html"); }
std::string qpkUpgrade::getUpdateInfoAddr() const { return downloadFileAddress("update_info.json"); }

bool qpkUpgrade::init() {
    if (!Upgrade::init()) return false;
    // Set before showUpdateInfo runs below, because the notes request takes its connect timeout
    // from connectTimeout().
    setConnectTimeout(static_cast<unsigned int>(qpkConfiguration::getInstance()->connectOvertime));

    panel_ = engine::Sprite::create("update/uodate_bj.png");
    panel_->setPosition(visibleCentre());
    addChild(panel_);
    download_ = makeButton(panel_, kDownload, kDownloadPressed, engine::Vec2(150, 50));
    download_->addTouchEventListener(
        [this](engine::Ref* s, engine::Widget::TouchEventType t) { onBtnDownloader(s, t); });
    cancel_ = makeButton(panel_, kClose, kClosePressed, engine::Vec2(427, 50));
    cancel_->addTouchEventListener([this](engine::Ref* s, engine::Widget::TouchEventType t) { onBtnCancel(s, t); });
    notes_ = LabelMultiLineMixture::create();
    notes_->setMaxWidth(495);
    // Anchored at its top left corner, so the notes start at y 370 and grow downwards as runs are
    // added.
    notes_->setAnchorPoint(engine::Vec2(0, 1));
    notes_->setPosition(engine::Vec2(40, 370));
    panel_->addChild(notes_);
    // Needs notes_, which it reads and fills, so it can't move above the creation of the label.
    showUpdateInfo();

    progress_ = engine::Sprite::create("update/schedule_bj.png");
    progress_->setPosition(visibleCentre());
    progress_->setVisible(false);
    addChild(progress_);
    engine::Sprite* frame = engine::Sprite::create("update/loading_bj.png");
    frame->setPosition(engine::Vec2(343.5f, 180));
    progress_->addChild(frame);
    // The bar is also the store of the progress value: percent() reads it back from here.
    bar_ = engine::LoadingBar::create("update/loading_strip.png", 0);
    bar_->setAnchorPoint(engine::Vec2(0, 0));
    bar_->setPosition(engine::Vec2(0, 0));
    frame->addChild(bar_);
    percent_ = engine::Label::createWithSystemFont("", "Arial", 20);
    percent_->setPosition(engine::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    frame->addChild(percent_);
    // The literal holds GBK bytes and has to be converted to UTF-8 before the label gets it.
    engine::Label* restart = engine::Label::createWithSystemFont(CodeTrans::gbk2utf8(kRestartNoteGbk), "Arial", 21);
    restart->setPosition(engine::Vec2(343.5f, 120));
    progress_->addChild(restart);
    // A child of progress_, so it shows and hides with that screen. It has the same pictures as
    // cancel_, but its listener quits the program.
    exit_ = makeButton(progress_, kClose, kClosePressed, engine::Vec2(343.5f, 40));
    exit_->addTouchEventListener([this](engine::Ref* s, engine::Widget::TouchEventType t) { onBtnCancel2(s, t); });

    // Focus is set up once all three buttons exist, and matches what showWaiting restores later:
    // download_ focused, BACK on cancel_.
    focus_.findButtonAndPush(this);
    focus_.setFocus(download_);
    bindBack(cancel_);
    focus_.bindNode(this, 0);
    return true;
}

int qpkUpgrade::getVersionState() const {
    // Before any check has completed no newer version is known: a reconnection is not refused
    // for an update nobody has seen.
    if (!hasCheckedVersion()) return VERSION_CURRENT;
    return versionStateOf(getNewestVersion(), getCurrentVersion());
}

void qpkUpgrade::checkVersionState(std::function<void(int state)> done) {
    // Compares the version handed to the callback, not the stored newest one, so the state belongs
    // to this check. Capturing this is sound because the single instance is never released.
    fetchNewestVersion([this, done](const std::string& newest) { done(versionStateOf(newest, getCurrentVersion())); });
}

void qpkUpgrade::checkReconnection(std::function<void(bool allowed)> done) {
    checkVersionState([done](int state) { done(state != VERSION_FORCED); });
}

void qpkUpgrade::bindBack(engine::Button* button) { focus_.bindButtonAndReturn(button); }

// Local notes win: they stop a running request and replace what is shown. Otherwise a request
// starts only while the label is empty and none is under way, so the calls from init and retry
// don't add the notes twice. A valid but empty list leaves the label empty, and a later call asks
// again.
void qpkUpgrade::showUpdateInfo() {
    const std::string local = engine::FileUtils::getInstance()->getStringFromFile("update_info.json");
    if (!local.empty()) {
        notesFetch_.cancel();
        notes_->clear();
        showNotes(local);
        return;
    }
    if (!notes_->getString().empty() || notesFetch_.busy()) return;
    DownloadOptions options;
    options.connectTimeoutSeconds = connectTimeout();
    notesFetch_.start(getUpdateInfoAddr(), options, [this](bool ok, const std::string& text) {
        if (!ok) {
            // Goes through the same onError as a failed check, so the player gets the network hint
            // if the panel is on a screen.
            onError(kErrorNetwork);
        } else if (notes_->getString().empty() && !showNotes(text)) {
            // Malformed notes are a failed download like a failed GET.
            onError(kErrorNetwork);
        }
    });
}

namespace {

// One run's number, or false when it is present but no whole number from 0 to most; a missing
// one reads as 0.
bool runNumber(const Json::Value& run, const char* key, int most, int* out) {
    // Reading a missing key of a const Json::Value gives a null value and adds nothing to the run.
    const Json::Value& v = run[key];
    *out = 0;
    if (v.isNull()) return true;
    if (!v.isIntegral() || v.asLargestInt() < 0 || v.asLargestInt() > most) return false;
    *out = v.asInt();
    return true;
}

}  // namespace

// Works in two passes: every run is checked and collected first, and the label is touched only
// when all are good. With three runs whose last has r = 300, runNumber refuses 300 > 255, the loop
// ends and the first two are not shown either.
bool qpkUpgrade::showNotes(const std::string& text) {
    Json::Value runs;
    if (!dataControl::readJson(text, &runs, "the update notes")) return false;
    struct Run {
        std::string text;
        int size, r, g, b;
    };
    std::vector<Run> shown;
    bool wellFormed = runs.isArray();
    // wellFormed is tested before size(), so text that is JSON but no array skips the loop and
    // ends in the malformed branch.
    for (Json::ArrayIndex i = 0; wellFormed && i < runs.size(); ++i) {
        const Json::Value& run = runs[i];
        Run r{};
        // The order matters: isObject comes first because the lookups by key after it need an
        // object.
        wellFormed = run.isObject() && run["text"].isString() && runNumber(run, "size", kMostNoteSize, &r.size) &&
                     runNumber(run, "r", 255, &r.r) && runNumber(run, "g", 255, &r.g) && runNumber(run, "b", 255, &r.b);
        if (!wellFormed) break;
        r.text = run["text"].asString();
        shown.push_back(std::move(r));
    }
    if (!wellFormed) {
        ENGINE_LOGE("the update notes are malformed: nothing of them is shown");
        return false;
    }
    Transcoding<'\\'> escapes;
    escapes.addTransformCh('n', '\n');
    for (const Run& r : shown) {
        // The casts to uint8_t lose nothing, since runNumber has kept each colour within 0 to 255.
        notes_->addText(
            CodeTrans::gbk2utf8(escapes.decipher(r.text).c_str()), "Arial", r.size,
            engine::Color3B(static_cast<uint8_t>(r.r), static_cast<uint8_t>(r.g), static_cast<uint8_t>(r.b)), 0);
    }
    return true;
}

void qpkUpgrade::setPercent(int percent) {
    bar_->setPercent(static_cast<float>(percent));
    // Room for any int: the longest text, "-2147483648%", takes 12 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    percent_->setString(text);
}

int qpkUpgrade::percent() const { return static_cast<int>(bar_->getPercent()); }

void qpkUpgrade::onProgress(int percent) { setPercent(percent); }

void qpkUpgrade::setButtonsTouch(bool download, bool cancel, bool exit) {
    download_->setTouchEnabled(download);
    cancel_->setTouchEnabled(cancel);
    exit_->setTouchEnabled(exit);
}

// Undoes each change a download, a hint or a declined update may have left: hint, button input,
// visible screen, focus and BACK target. Leaving one out would show a panel that ignores the
// player or sends BACK to a hidden button.
void qpkUpgrade::showWaiting() {
    removeChildByTag(kHintTag);
    setButtonsTouch(true, true, false);
    panel_->setVisible(true);
    progress_->setVisible(false);
    focus_.setFocus(download_);
    bindBack(cancel_);
    focus_.bindNode(this, 0);  // the remote's keys reach the panel on this screen too
}

void qpkUpgrade::startDownload() {
    setButtonsTouch(false, false, true);
    panel_->setVisible(false);
    progress_->setVisible(true);
    // The focused button has just been hidden with its panel, so nothing keeps the focus and BACK
    // moves to exit_.
    focus_.setFocus(nullptr);
    bindBack(exit_);
    setPercent(0);
    // Last, so that a report from the download finds the progress screen already shown and reset
    // to 0%.
    upgrade();
}

void qpkUpgrade::onFreshState(std::function<void(int state)> act) {
    // exit_ gets its own current setting back, so the check changes only the two buttons of the
    // waiting panel.
    setButtonsTouch(false, false, exit_->isTouchEnabled());
    checkVersionState([this, act](int state) {
        // Input comes back before act runs, because act may switch it off again, as startDownload
        // and onBtnCancel do. In the other order this line would undo their choice.
        setButtonsTouch(true, true, exit_->isTouchEnabled());
        act(state);
    });
}

void qpkUpgrade::onBtnDownloader(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!ended(type)) return;
    onFreshState([this](int state) {
        // Any other state starts no download and leaves the waiting panel with its buttons on.
        if (state == VERSION_OPTIONAL || state == VERSION_FORCED) startDownload();
    });
}

void qpkUpgrade::onBtnCancel(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!ended(type)) return;
    onFreshState([this](int state) {
        // A check that learned nothing can't show that declining is allowed, so the panel stays.
        if (state == VERSION_MISSING) return;
        if (state == VERSION_FORCED) {
            showMustUpdate();
            return;
        }
        // onFreshState has just switched both on. They go off again because the instance lives on
        // after removal; showWaiting turns them back on for the next visit.
        download_->setTouchEnabled(false);
        cancel_->setTouchEnabled(false);
        removeFromParent();
    });
}

void qpkUpgrade::onBtnCancel2(engine::Ref*, engine::Widget::TouchEventType type) {
    if (ended(type)) quit();
}

void qpkUpgrade::showHint(const char* content, const char* first, const char* firstPressed,
                          std::function<void()> onFirst, bool focusSecond) {
    // Keeps at most one hint under the tag, so removeChildByTag(kHintTag) elsewhere clears
    // whatever hint is up.
    removeChildByTag(kHintTag);
    qxHint* hint = qxHint::create();
    if (!hint) return;
    hint->setTitle("update/title_system.png");
    hint->setContent(content);
    engine::Button* firstButton = hint->addButton();
    firstButton->loadTextures(first, firstPressed, "");
    firstButton->addTouchEventListener([onFirst](engine::Ref*, engine::Widget::TouchEventType t) {
        if (ended(t)) onFirst();
    });
    engine::Button* exitButton = hint->addButton();
    exitButton->loadTextures(kExit, kExitPressed, "");
    exitButton->addTouchEventListener([](engine::Ref*, engine::Widget::TouchEventType t) {
        if (ended(t)) quit();
    });
    // Index 1 is the exit button, the second one added.
    if (focusSecond) hint->setButtonFocus(1);
    hint->setReturnButton(exitButton);  // BACK quits from every hint of the panel
    addChild(hint, 1, kHintTag);
}

// Reached only with a VERSION_FORCED answer from a check just made, so its first button starts the
// download without asking again. The focus begins on the exit button.
void qpkUpgrade::showMustUpdate() {
    showHint(
        "update/must_update_hint.png", kDownload, kDownloadPressed,
        [this] {
            removeChildByTag(kHintTag);
            startDownload();
        },
        true);
}

void qpkUpgrade::showNetworkError(bool wasDownloading) {
    showHint(
        "update/network_error_hint.png", "update/btn_tautology.png", "update/btn_tautology_2.png",
        [this, wasDownloading] { retry(wasDownloading); }, false);
}

// Hides both screens and blocks all three buttons for the delay, then restores one of the two.
// wasDownloading is the state at the time of the failure, carried here by value through the hint's
// listener.
void qpkUpgrade::retry(bool wasDownloading) {
    removeChildByTag(kHintTag);
    setButtonsTouch(false, false, false);
    panel_->setVisible(false);
    progress_->setVisible(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kRetryDelay),
                                       engine::CallFunc::create([this, wasDownloading] {
                                           if (wasDownloading) {
                                               // Only exit_ is switched on; download_ and cancel_
                                               // stay off from the call above, as they do during a
                                               // first download.
                                               exit_->setTouchEnabled(true);
                                               progress_->setVisible(true);
                                               focus_.setFocus(nullptr);
                                               bindBack(exit_);
                                               upgrade();
                                               return;
                                           }
                                           setButtonsTouch(true, true, false);
                                           panel_->setVisible(true);
                                           focus_.setFocus(download_);
                                           bindBack(cancel_);
                                           showUpdateInfo();
                                           checkUpdate();
                                       })));
}

void qpkUpgrade::onError(int code) {
    // Read before the hint is made and before Upgrade::onError runs, so the retry button knows
    // which of the two was interrupted.
    const bool wasDownloading = isDownloading();
    // A check can also run while the panel is on no screen, as with checkReconnection; then there
    // is nothing to show and only the base class handles the code.
    if (getParent()) {
        if (code == kErrorNoNewVersion) {
            removeFromParent();
        } else {
            showNetworkError(wasDownloading);
        }
    }
    // Still valid after removeFromParent above, because the instance keeps the reference from new.
    Upgrade::onError(code);
}
