#include "NoticeTip.h"

#include "ChineseWord.h"
#include "TextMixtureColor.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

constexpr const char* kNoticeKeys[] = {
    "shoujihaomahedizbunengweikong",  // 1: delivery form without phone number or address
    "gongxigoumaichenggong",          // 2: purchase succeeded
    "xingxibaocunchenggong",          // 3: delivery information saved
    "gaishangpingzhanwuhuoyuan",      // 4: item out of stock
    "gouwujuanwugou",                 // 5: not enough shopping vouchers
    "goumaishibai",                   // 6: purchase failed
    "huanlejuanbuzhuwufachoujiang",   // 7: not enough currency to draw
    "zhanghaomimacuowu",              // 8: wrong account or password
    "dengluchenggeng",                // 9: login succeeded
    "chuangjianjiaoseshibai",         // 10: role creation failed
    "checknet",                       // 11: check the network
    "liangjieyouxifuwuqishibai",      // 12: game server unreachable
    "wangluoyichang",                 // 13: network error
    "huodongjijiangjieshu",           // 14: the activity is about to end
    "huanlejuanbuzhu",                // 15: not enough currency
    "chongzhichenggong",              // 16: recharge succeeded
    "chongzhishibai",                 // 17: recharge failed
    "dadaofazhiewufachongz",          // 18: recharge limit reached
};

constexpr float kShowSeconds = 2.0f;
constexpr float kTextFadeSeconds = 0.9f;
constexpr float kPlateFadeSeconds = 1.0f;

}  // namespace

const char* noticeTipKey(unsigned int n) {
    if (n < 1 || n > sizeof kNoticeKeys / sizeof kNoticeKeys[0]) return nullptr;
    return kNoticeKeys[n - 1];
}

namespace {

// The scene the toast goes on, or null (logged) when none runs.
engine::Scene* toastScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) ENGINE_LOGE("showNoticeTip: no running scene to show it on");
    return scene;
}

void showToast(engine::Scene* scene, const std::string& message) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    engine::Sprite* plate = engine::Sprite::create(kNoticePlatePicture);
    scene->addChild(plate, kNoticeTipZOrder);
    plate->setPosition(visible.width * 0.5f, visible.height * 0.5f);

    TextMixtureColor* text = TextMixtureColor::create();
    if (!message.empty()) text->addText(message, "Arial", 35, engine::Color3B(255, 255, 255), 0);
    text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size plateSize = plate->getContentSize();
    text->setPosition(plateSize.width / 2.0f, plateSize.height / 2.0f);
    plate->addChild(text);

    text->runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                             engine::FadeOut::create(kTextFadeSeconds), engine::RemoveSelf::create(),
                                             nullptr));
    plate->runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                              engine::FadeOut::create(kPlateFadeSeconds), engine::RemoveSelf::create(),
                                              nullptr));
}

}  // namespace

void showNoticeTip(unsigned int n) {
    // The text is looked up only when there is a scene to show it on.
    engine::Scene* scene = toastScene();
    if (!scene) return;
    const char* key = noticeTipKey(n);
    showToast(scene, key ? ChineseWord(key) : std::string());
}

void showNoticeText(const std::string& message) {
    if (engine::Scene* scene = toastScene()) showToast(scene, message);
}
