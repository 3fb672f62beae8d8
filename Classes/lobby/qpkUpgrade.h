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
// getVersionState fetches the version text anew on every call (a blocking GET, bounded by the
// configured connect time-out and the 5-s low-speed cut-off); the hall and the table ask it
// before reconnecting, while the panel is on no screen.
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

    static qpkUpgrade* getInstance();

    std::string getApkAddr() const override;
    std::string getVersionAddr() const override;
    std::string getDownloadFile() const override { return "qpk-debug.apk"; }
    std::string getCurrentVersion() const override { return kRunningVersion; }
    virtual std::string getUpdateInfoAddr() const;
    void onProgress(int percent) override;
    void onError(int code) override;

    int getVersionState() const;
    static void SplitVersionNumber(const std::string& text, int& major, int& minor, int& patch) {
        splitVersionNumber(text, major, minor, patch);
    }
    void showUpdateInfo();
    void setPercent(int percent);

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
    void showHint(const char* content, const char* first, const char* firstPressed,
                  std::function<void()> onFirst, bool focusSecond);
    void retry(bool wasDownloading);
    void setButtonsTouch(bool download, bool cancel, bool exit);

    engine::Sprite* panel_ = nullptr;
    engine::Sprite* progress_ = nullptr;
    engine::Button* download_ = nullptr;
    engine::Button* cancel_ = nullptr;
    engine::Button* exit_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Label* percent_ = nullptr;
    LabelMultiLineMixture* notes_ = nullptr;
    FocusArrowsButton focus_;
};
