#include "ostrel/OstrelUI.h"

#include "platform/display/Sprite.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"

#include <algorithm>
#include <cctype>

namespace ostrel {
namespace {

struct State {
    runtime::Stage* stage = nullptr;
    Ref<display::Sprite> root;
    int stageWidth = 0;
    int stageHeight = 0;
    double dpi = 0;
    double customScaleFac = 1;
};

runtime::PerRun<State> state;

double pixelsPerUnit() {
    return OstrelUI::BASE_UNIT * state->dpi * state->customScaleFac;
}

bool osContains(std::string_view word) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return !std::ranges::search(runtime::facts().os, word, {}, lower).empty();
}

}  // namespace

void OstrelUI::init(runtime::Stage* stage, display::Sprite* root, double customScaleFac,
                    double screenDPI) {
    state->stage = stage;
    state->root = root;
    state->stageWidth = stage->width();
    state->stageHeight = stage->height();
    if (!root->scrollRect()) root->setScrollRect(Rect(0, 0, stage->width(), stage->height()));

    // 72 is what a runtime says when it does not know.
    const double reportedDpi = runtime::facts().dpi == 72 ? 326 : runtime::facts().dpi;
    state->dpi = screenDPI == -1 ? reportedDpi : screenDPI;
    const bool isTablet = isMobile() && stageWidth() / dpi() >= 5;
    state->customScaleFac = isTablet ? 2 : customScaleFac;
}

runtime::Stage* OstrelUI::stage() {
    return state->stage;
}

display::Sprite* OstrelUI::root() {
    return state->root;
}

int OstrelUI::stageWidth() {
    return state->stageWidth;
}

int OstrelUI::stageHeight() {
    return state->stageHeight;
}

double OstrelUI::dpi() {
    return state->dpi;
}

double OstrelUI::customScaleFac() {
    return state->customScaleFac;
}

void OstrelUI::setCustomScaleFac(double factor) {
    state->customScaleFac = factor;
}

bool OstrelUI::isDesktopPlayer() {
    return runtime::facts().isDesktopPlayer;
}

bool OstrelUI::isMobile() {
    return runtime::facts().isArm;
}

bool OstrelUI::isIOS() {
    return isIPad() || osContains("iphone");
}

bool OstrelUI::isIPad() {
    return osContains("ipad");
}

int OstrelUI::getPixelSizeFromUnits(double units) {
    return roundHalfUp(units * pixelsPerUnit());
}

int OstrelUI::getUnitsFromPixelSize(int pixels) {
    return roundHalfUp(pixels / pixelsPerUnit());
}

double OstrelUI::getScaleFacFromPixels(double units, double sourcePixels) {
    return units * pixelsPerUnit() / sourcePixels;
}

int OstrelUI::getPixelSizeFromPixels(double units, double sourcePixels) {
    return roundHalfUp(sourcePixels * getScaleFacFromPixels(units, sourcePixels));
}

}  // namespace ostrel
