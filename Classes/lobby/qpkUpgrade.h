#pragma once
// qpkUpgrade: the self-update panel, one per process. It shows the update notes (a local
// "update_info.json" when it has text, else the notes downloaded once), offers to download the
// update or to decline it, shows the download's progress and hands the installable file to the
// host (Upgrade). A forced update (another major or minor number) cannot be declined: cancel
// then shows the must-update hint, whose buttons download or quit. Any failure of the check or
// the download shows the network-error hint, whose buttons retry (0.5 s later; a download is
// started again, a failed check shows the panel and checks again) or quit. With no newer version,
// or an optional update declined, the panel removes itself (the preloading then starts).
//
// The version text and the notes are fetched on workers; the main thread never waits for them.
// getVersionState answers from the last completed check: VERSION_CURRENT before any check has
// completed, VERSION_MISSING (nothing known) after a failed one. checkVersionState starts a fresh check and
// reports its state; the buttons ask it anew on every press and take no input until it answers.
// The hall and the table ask checkReconnection (a fresh check) before reconnecting, while the
// panel is on no screen.
//
// Every state has a way out: BACK presses cancel on the waiting panel and exit on the progress
// panel, and quits from the must-update and network-error hints. A check that knows nothing (a
// failed or malformed version file, or notes that are malformed) is a failure: on a screen it
// shows the network-error hint (retry or quit), never a panel whose buttons do nothing.
//
// Created and retained at the first getInstance, never released; main thread only.

#include "FocusArrowsButton.h"
#include "Upgrade.h"
#include "UpgradeVersion.h"
#include "ui/Widget.h"

class LabelMultiLineMixture;

namespace engine {
class Button;
class Label;
class LoadingBar;
class Sprite;
}  // namespace engine

class qpkUpgrade : public Upgrade {
public:
    static constexpr int kHintTag = 300;
    static constexpr const char* kRunningVersion = "1.1.45626";
    static constexpr int kMostNoteSize = 255;  // the largest font size a notes run may ask for

    static qpkUpgrade* getInstance();

    std::string getApkAddr() const override;
    std::string getVersionAddr() const override;
    std::string getDownloadFile() const override { return "qpk-debug.apk"; }
    std::string getCurrentVersion() const override { return kRunningVersion; }
    virtual std::string getUpdateInfoAddr() const;
    void onProgress(int percent) override;
    void onError(int code) override;

    int getVersionState() const;
    // A fresh check (or the one under way); done gets its state on the main thread.
    void checkVersionState(std::function<void(int state)> done);
    // What the hall and the table ask before they log in again after a lost connection: a fresh
    // check, never the state of an earlier one (a check that failed once says nothing about the
    // server now). Only a forced update refuses: this version may not play on. Nothing known (the
    // version file could not be had) does not keep a player from a login server that answers.
    // done(allowed) runs on the main thread.
    void checkReconnection(std::function<void(bool allowed)> done);
    static void SplitVersionNumber(const std::string& text, int& major, int& minor, int& patch) {
        splitVersionNumber(text, major, minor, patch);
    }
    void showUpdateInfo();
    void setPercent(int percent);
    // Back to waiting for the player (buttons on, focus on download, no hint): a panel put on a
    // screen again starts there, whatever it last did.
    void showWaiting();

    void onBtnDownloader(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCancel(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCancel2(engine::Ref* sender, engine::Widget::TouchEventType type);

    bool init() override;

    engine::Sprite* panel() const { return panel_; }
    engine::Sprite* progressPanel() const { return progress_; }
    engine::Button* downloadButton() const { return download_; }
    engine::Button* cancelButton() const { return cancel_; }
    engine::Button* exitButton() const { return exit_; }
    LabelMultiLineMixture* notesLabel() const { return notes_; }
    int percent() const;

protected:
    qpkUpgrade() = default;
    const char* typeName() const override { return "qpkUpgrade"; }

private:
    void startDownload();
    void showNetworkError(bool wasDownloading);
    void showMustUpdate();
    // A two-button hint over the panel; the first button has the focus unless focusSecond.
    void showHint(const char* content, const char* first, const char* firstPressed, std::function<void()> onFirst,
                  bool focusSecond);
    void retry(bool wasDownloading);
    void setButtonsTouch(bool download, bool cancel, bool exit);
    // The panel's buttons take no input until the fresh check answers; then act(state).
    void onFreshState(std::function<void(int state)> act);
    // Shows the runs of a notes text; false (nothing shown, logged) when it is malformed.
    bool showNotes(const std::string& text);
    // BACK presses the way out of what shows: cancel on the waiting panel, exit while downloading.
    void bindBack(engine::Button* button);

    engine::Sprite* panel_ = nullptr;
    engine::Sprite* progress_ = nullptr;
    engine::Button* download_ = nullptr;
    engine::Button* cancel_ = nullptr;
    engine::Button* exit_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Label* percent_ = nullptr;
    LabelMultiLineMixture* notes_ = nullptr;
    FocusArrowsButton focus_;
    TextFetch notesFetch_;
};
