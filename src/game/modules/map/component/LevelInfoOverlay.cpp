/*
 * Fills and empties the card that stands for a level on the map. init stores what to show and
 * builds the star row, activate turns this into labels in the column, and deactivate clears the
 * column again, so the two can alternate for as long as the card lives. init has to come before
 * the first activate, which reads the index, score and stars it stored. A tap on the card image
 * leaves as onTap, with the card itself as the argument.
 */
#include "game/modules/map/component/LevelInfoOverlay.h"

#include "framework/utils/Rnd.h"
#include "game/view/ui/ButtonFlash.h"
#include "game/view/ui/Widgets.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/element/Image.h"
#include "ostrelui3d/element/Text.h"
#include "ostrelui3d/gesture/TapGesture.h"
#include "ostrelui3d/layout/HorizontalLayout.h"
#include "ostrelui3d/layout/VerticalEvenDistributionLayout.h"

#include <fmt/format.h>

namespace game {

using namespace ostrelui3d;

namespace {

Ref<Image> makeImage(std::string_view name) {
    return make<Image>(ui::texture(name));
}

Ref<Element> makeStars(int earned) {
    auto row = make<Element>();
    row->setLayout(make<HorizontalLayout>(-5));
    row->setAlignH(HAlign::CENTER);
    row->setTouchable(false);
    for (int number = 1; number <= 3; ++number) {
        const auto star = makeImage("map_star");
        // With earned = 2 the third star is faint. A count above 3 lights all three, and 0 or less
        // lights none.
        star->setAlpha(number <= earned ? 1 : 0.3);
        row->addChild(star);
    }
    ui::fixWidth(*row, 3 * row->getChildAt(0)->width());
    ui::fixHeight(*row, row->getChildAt(0)->height());
    return row;
}

}  // namespace

LevelInfoOverlay::LevelInfoOverlay()
    : _card(makeImage("level_info_back")),
      _column(make<Element>()),
      _gesture(make<TapGesture>(_card)),
      _flash(make<ButtonFlash>(this)) {
    _card->setScaleX(1.22);
    addChild(_card);
    ui::fixWidth(*this, _card->width());
    ui::fixHeight(*this, _card->height());

    const int margin = toInt(10 * Ostrel2DUI::scaleFactor());
    _column->setLayout(make<VerticalEvenDistributionLayout>(margin, margin, HAlign::CENTER));
    addChild(_column);

    _gesture->onGesture.add({this, [this] { onTap.trigger(this); }});
    _flash->scaleFac = 2;
    _flash->maxAlpha = 0.8;
    setTouchable(false);
    setRotation(framework::Rnd::real(-0.05, 0.05));
}

void LevelInfoOverlay::dispose() {
    Element::dispose();
    // An inactive card has taken the stars out of the column, so disposing the element tree alone
    // would miss them.
    if (_stars) _stars->dispose();
    onTap.dispose();
    _gesture->dispose();
    _flash->dispose();
}

void LevelInfoOverlay::init(int index, std::string score, int stars, bool isPlayed,
                            bool showBorder) {
    _index = index;
    _score = std::move(score);
    _isPlayed = isPlayed;
    // Built once and reused by each activation. For a closed level it stays null, which activate
    // checks.
    if (isPlayed) _stars = makeStars(stars);
    if (!showBorder) return;

    const auto border = makeImage("level_info_border");
    border->setTouchable(false);
    border->setWidth(_card->width());
    border->setHeight(_card->height());
    addChild(border);
}

void LevelInfoOverlay::activate(const std::any&) {
    // Clearing first keeps a second activate from stacking another set of labels on the first.
    deactivate();
    const auto write = [this](std::string text, int size) {
        const auto label = ui::label(std::move(text), size);
        label->setAlignH(HAlign::CENTER);
        _column->addChild(label);
    };
    write(fmt::format("{} {}", ui::caps("level"), _index + 1), 85);
    if (_stars) _column->addChild(_stars);
    // An open level without a score shows just its number and stars; the question mark is for a
    // closed one.
    if (!_score.empty()) {
        write(_score, 100);
    } else if (!_isPlayed) {
        write("?", 240);
    }
    _column->validate();
}

void LevelInfoOverlay::deactivate(const std::any&) {
    // The stars have to leave before the other children are disposed, because the next activate
    // adds the same row again.
    _column->removeChild(_stars);
    _column->removeAndDisposeChildren();
}

void LevelInfoOverlay::flash(double delay) {
    _flash->show(false, delay);
}

}  // namespace game
