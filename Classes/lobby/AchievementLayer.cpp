/*
 * Shows the catalogue page by page on a layout tree that outlives the layer, and plays the pending
 * achievement animations one after another. init copies the player's unlocked ids into the
 * catalogue, then draws the numbers and the page from it, so that order matters. The page buttons
 * change page_ and call updateUI, which refills the nine panels through showPanel.
 * startPlayAnimation works through a queue of its own, and each animation's end calls it again.
 */
#include "AchievementLayer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Achievement.h"
#include "AchievementBox.h"
#include "AchievementFactory.h"
#include "Area.h"
#include "AudioManager.h"
#include "CodeTrans.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "TextMixtureColor.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "armature/ArmatureDataManager.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

const char* const kLayout = "AchievementLayer/AchievementLayer.json";
const char* const kAnimationFile = "vexo_action/ggxhd/ggxhd.ExportJson";
const char* const kAnimationPicture = "vexo_action/ggxhd/ggxhd0.png";
const char* const kAnimationSheet = "vexo_action/ggxhd/ggxhd0.plist";
const char* const kPlane = "AchievementLayer/Achievement_res/ach_plane.png";
const char* const kPlaneGrey = "AchievementLayer/Achievement_res/ach_plane_gray.png";
constexpr float kAnimationSeconds = 1.0f;

void reportToServer(int id) { QPKClient::GetInstance()->Client_CallMethod_AchieveOver(id); }

// The function-local static is made on first use and returned by reference, so
// setAnimationReporter can assign to it.
AchievementLayer::AnimationReporter& reporter() {
    static AchievementLayer::AnimationReporter report = reportToServer;
    return report;
}

engine::Widget* child(engine::Node* root, const std::string& name) {
    return engine::Helper::seekWidgetByName(root, name);
}

// A widget that is missing or is not an ImageView gives a null cast and is skipped, so a changed
// layout loses a picture and nothing more.
void loadImage(engine::Node* root, const char* name, const std::string& picture) {
    if (auto* image = dynamic_cast<engine::ImageView*>(child(root, name))) image->loadTexture(picture);
}

// One tap sends several touch events. The handlers act on the ended one alone, otherwise a single
// tap could turn more than one page.
bool touchEnded(int type) { return type == static_cast<int>(engine::Widget::TouchEventType::ENDED); }

}  // namespace

engine::Widget* AchievementLayer::node = nullptr;

engine::Scene* AchievementLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (AchievementLayer* layer = create()) scene->addChild(layer);
    return scene;
}

// A failed load leaves node null, so the next call tries again. The extra reference keeps the tree
// alive while no screen is its parent.
engine::Widget* AchievementLayer::loadJson() {
    if (!node) {
        node = engine::GUIReader::getInstance()->widgetFromJsonFile(kLayout);
        if (node) node->retain();  // kept for the process, reused by every later screen
    }
    return node;
}

void AchievementLayer::setAnimationReporter(AnimationReporter report) {
    // An empty function restores the default, so the stored reporter can be called without a test.
    reporter() = report ? std::move(report) : AchievementLayer::AnimationReporter(reportToServer);
}

AchievementLayer::~AchievementLayer() {
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kAnimationFile);
}

bool AchievementLayer::init() {
    if (!engine::Layer::init()) return false;
    // Must precede startPlayAnimation, which creates the armature "ggxhd" by name from this
    // registration. The destructor takes the registration out again.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kAnimationPicture, kAnimationSheet, kAnimationFile);
    page_ = 1;
    engine::Widget* root = loadJson();
    if (!root) return false;
    // A node can have one parent at a time, so the tree is detached before addChild. Passing false
    // keeps its own state for reuse.
    root->removeFromParentAndCleanup(false);  // a previous screen's tree
    addChild(root);

    for (int i = 0; i < kPanels; ++i) panels_[i] = child(root, "Image_plane_" + std::to_string(i + 1));
    pageLabel_ = dynamic_cast<engine::TextAtlas*>(child(root, "AtlasLabel_page"));
    pageCountLabel_ = dynamic_cast<engine::TextAtlas*>(child(root, "AtlasLabel_page2"));
    pointsLabel_ = dynamic_cast<engine::Text*>(child(root, "Label_ach_point"));
    rankLabel_ = dynamic_cast<engine::Text*>(child(root, "Label_rank"));
    countLabel_ = TextMixtureColor::create();
    // The anchor is the middle of the right edge, so the line ends at x 940 and a longer text
    // grows to the left.
    countLabel_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    countLabel_->setPosition(940, 152);
    addChild(countLabel_);

    const std::pair<const char*, void (AchievementLayer::*)(engine::Ref*, int)> buttons[] = {
        {"Button_back", &AchievementLayer::onBtnBack},
        {"Button_next", &AchievementLayer::onBtnNext},
        {"Button_return", &AchievementLayer::onBtnReturn}};
    // The tree may still carry listeners bound to an earlier screen, so the buttons get listeners
    // bound to this layer. The cast to int matches the handlers' signature.
    for (const auto& button : buttons) {
        if (engine::Widget* widget = child(root, button.first)) {
            auto handler = button.second;
            widget->addTouchEventListener([this, handler](engine::Ref* sender, engine::Widget::TouchEventType type) {
                (this->*handler)(sender, static_cast<int>(type));
            });
        }
    }

    AchievementFactory* catalogue = AchievementFactory::getInstance();
    RoleControlData* role = RoleControlData::GetInstance();
    // Runs before setNumbers and updateUI, which both read the lock state from the catalogue.
    // Despite the name, setLockStaus(true) means unlocked. Ids the catalogue lacks are passed
    // over.
    for (int id : role->unlockedAchievements) {
        if (Achievement* achievement = catalogue->findAchievementFromID(id)) achievement->setLockStaus(true);
    }
    // The clamp comes before the cast: -1 cast directly would become 4294967295 and be shown as a
    // rank, while 0 selects the unranked text.
    setNumbers(static_cast<unsigned>(std::max(role->achievementRank, 0)));  // below 0: not ranked
    // Copied into a queue first, because startPlayAnimation erases from newAchievements while it
    // works. An id without an achievement is not queued and stays in that list.
    for (int id : role->newAchievements) {
        if (Achievement* achievement = catalogue->findAchievementFromID(id)) animations_.push_back(achievement);
    }
    updateUI();
    startPlayAnimation();

    focus_.findButtonAndPush(this);
    if (engine::Widget* back = child(root, "Button_return")) {
        focus_.bindButtonAndReturn(back);
        focus_.setFocus(back);
    }
    focus_.bindNode(this, 0);
    // One row over the whole screen: the page buttons lie above y 510 and must be reachable too.
    focus_.setArea(Area::createHorizontalArea(engine::Rect(0, 0, 1280, 720)));
    return true;
}

int AchievementLayer::getPageCount() const {
    const int size = static_cast<int>(AchievementFactory::getInstance()->achievements().size());
    // Rounds up: 20 achievements give (20 + 8) / 9 = 3 pages. An empty catalogue still counts as
    // one page, so the label never reads 0.
    return size == 0 ? 1 : (size + kPanels - 1) / kPanels;
}

void AchievementLayer::setNumbers(unsigned rank) {
    AchievementFactory* catalogue = AchievementFactory::getInstance();
    const int unlocked = catalogue->unlockedCount();
    if (pointsLabel_) pointsLabel_->setString(std::to_string(catalogue->unlockedPoints()));
    if (rankLabel_) rankLabel_->setString(rank == 0 ? CodeTrans::gbk2utf8(kUnrankedGbk) : std::to_string(rank));
    const engine::Color3B white(255, 255, 255);
    // The line is put together from three pieces on each call, so the old ones go first. With 5 of
    // 40 unlocked the green middle piece reads "5/40".
    countLabel_->clear();
    countLabel_->addText(CodeTrans::gbk2utf8("\xD7\xDC\xB9\xB2\xBB\xF1\xB5\xC3\xC1\xCB"), "Arial", 25, white, 0);
    countLabel_->addText(std::to_string(unlocked) + "/" + std::to_string(catalogue->achievements().size()), "Arial", 25,
                         engine::Color3B(0, 255, 0), 0);
    countLabel_->addText(CodeTrans::gbk2utf8("\xB8\xF6\xB3\xC9\xBE\xCD"), "Arial", 25, white, 0);
}

void AchievementLayer::updateUI() {
    if (pageCountLabel_) pageCountLabel_->setString(std::to_string(getPageCount()));
    if (pageLabel_) pageLabel_->setString(std::to_string(page_));
    const std::vector<Achievement*>& all = AchievementFactory::getInstance()->achievements();
    // Index of the page's first achievement. With 20 achievements, page 3 starts at 18, fills two
    // panels with 18 and 19 and hides the other seven.
    const size_t first = static_cast<size_t>(kPanels) * static_cast<size_t>(page_ - 1);
    for (int i = 0; i < kPanels; ++i) {
        if (!panels_[i]) continue;
        const size_t at = first + static_cast<size_t>(i);
        if (at < all.size())
            showPanel(panels_[i], all[at]);
        else
            panels_[i]->setVisible(false);
    }
}

// Panels are reused by every page and every later screen, so whatever an earlier achievement left
// behind is replaced or removed here.
void AchievementLayer::showPanel(engine::Widget* panel, Achievement* achievement) {
    panel->setVisible(true);
    loadImage(panel, "Image_text", achievement->getDescribeFile());
    if (engine::Widget* award = child(panel, "Image_award")) {
        // The award image serves only as a place marker: it is hidden and the label takes its
        // position. The label goes to the same parent, because that position is in the parent's
        // coordinates. The tag finds the previous label, which would otherwise lie under the new
        // one.
        award->setVisible(false);
        if (engine::Node* holder = award->getParent()) {
            holder->removeChildByTag(kAwardTag);
            TextMixtureColor* points = achievementArt::pointsLabel(achievement->getAchievementPointCount());
            points->setPosition(award->getPosition());
            holder->addChild(points, 0, kAwardTag);
        }
    }
    engine::Widget* icon = child(panel, "Image_icon");
    // Done before the lock state is looked at, since a locked achievement may follow an unlocked
    // one in this panel and must not inherit its sparkle.
    if (icon) icon->removeChildByTag(kSparkleTag);
    auto* plane = dynamic_cast<engine::ImageView*>(panel);
    if (achievement->isDeblocking()) {
        loadImage(panel, "Image_title", achievement->getTitleFile());
        if (plane) plane->loadTexture(kPlane);
        loadImage(panel, "Image_icon", achievement->getIconFile());
        // Without an icon there is nothing to hang the sparkle on, so no armature is made. A null
        // armature leaves the panel complete but still.
        if (engine::Armature* sparkle = icon ? achievementArt::armature("sg") : nullptr) {
            sparkle->setPosition(80, 80);
            icon->addChild(sparkle, 0, kSparkleTag);
            sparkle->getAnimation()->playWithIndex(0);
        }
    } else {
        loadImage(panel, "Image_title", achievement->getTitleGreyFile());
        if (plane) plane->loadTexture(kPlaneGrey);
        loadImage(panel, "Image_icon", achievement->getGrayIconFile());
    }
}

void AchievementLayer::onBtnBack(engine::Ref*, int type) {
    if (!touchEnded(type) || page_ <= 1) return;
    AudioManager::GetInstance()->btnSound();
    --page_;
    updateUI();
}

void AchievementLayer::onBtnNext(engine::Ref*, int type) {
    if (!touchEnded(type)) return;
    // Pages so far times nine must be below the catalogue size: with 20 achievements, page 2 gives
    // 18 and may advance, page 3 gives 27 and may not.
    if (page_ * kPanels >= static_cast<int>(AchievementFactory::getInstance()->achievements().size())) return;
    AudioManager::GetInstance()->btnSound();
    ++page_;
    updateUI();
}

void AchievementLayer::onBtnReturn(engine::Ref*, int type) {
    if (!touchEnded(type)) return;
    AudioManager::GetInstance()->btnSound();
    // This may drop the last reference to the layer, so it stays the final statement and no member
    // is touched after it.
    removeFromParent();
}

// Takes one achievement off the queue per call. The report and the removal from newAchievements
// happen when the animation starts, not when it ends, so closing the screen halfway does not show
// it again.
void AchievementLayer::startPlayAnimation() {
    if (animations_.empty()) return;
    Achievement* achievement = animations_.front();
    animations_.pop_front();
    engine::Armature* animation = engine::Armature::create("ggxhd");
    if (animation) {
        animation->addChild(engine::Sprite::create(achievement->getTitle2File()), 10000);
        const engine::Director* director = engine::Director::getInstance();
        const engine::Size visible = director->getVisibleSize();
        const engine::Vec2 origin = director->getVisibleOrigin();
        animation->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
        addChild(animation);
        animation->getAnimation()->playWithIndex(0);
        // The next animation is started before this armature removes itself, so there is no empty
        // frame between two. The sequence runs on the armature, a child of this layer, and the
        // callback uses the layer.
        animation->runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationSeconds),
                                                      engine::CallFunc::create([this] { startPlayAnimation(); }),
                                                      engine::RemoveSelf::create()));
    }
    // The report names this achievement; the list may hold ids the catalogue lacks before it.
    const int id = achievement->id;
    reporter()(id);
    std::vector<int>& pending = RoleControlData::GetInstance()->newAchievements;
    auto at = std::find(pending.begin(), pending.end(), id);
    if (at != pending.end()) pending.erase(at);
    // Without an armature no sequence will call back, so the queue is continued directly. The
    // achievement has been reported all the same.
    if (!animation) startPlayAnimation();  // nothing to wait for
}
