/*
 * Removes a floor plank by plank: entering rattles the last plank in `_boards`, and leaving drops
 * it. The nodes stay in `_planks`, so reset() can lay the same three again.
 */
#include "game/modules/game/actiontile/BoardTrap.h"

#include "framework/utils/Rnd.h"
#include "game/modules/game/component/Player.h"
#include "game/sound/Sound.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

using framework::Rnd;

// By `_boards` order the plank at -0.3 falls first, then the one at 0.3, and the middle one last.
constexpr std::array PLANK_OFFSETS{0.0, 0.3, -0.3};

void rattle(scene::Node& plank) {
    Sound::playId(Sound::ENTER_WOODEN_BLANK, 3);
    // Taken before the shaking, so that the plank ends exactly where it lay.
    const double x = plank.x();
    plank.setX(x - 0.05);
    tween::to(plank, 0.03).set(scene::X, x + 0.05).repeat(10).then(&plank, [&plank, x] {
        plank.setX(x);
    });
}

void drop(scene::Node& plank) {
    plank.setRotation(Rnd::real(25, 45), Rnd::real(-5, 5), Rnd::real(-25, 25));
    tween::to(plank, 0.3).set(scene::Y, -3).ease(Ease::quartIn).then(&plank, &scene::Node::detach);
    Sound::play(Sound::WOODEN_BLANK);
}

}  // namespace

BoardTrap::BoardTrap(scene::MeshBatch& meshBatch, ElementVO& tile)
    : BaseActionTile(&meshBatch, tile), _planks{addPart(), addPart(), addPart()} {}

void BoardTrap::reset() {
    _boards.assign(_planks.begin(), _planks.end());
    for (std::size_t i = 0; i < _planks.size(); ++i)
        place(*_planks[i], PLANK_OFFSETS[i]);
    _falldown = false;
}

void BoardTrap::triggerEnter(Visitor* character, ElementVO*) {
    if (dynamic_cast<Player*>(character) && !_boards.empty()) rattle(*_boards.back());
}

void BoardTrap::triggerLeave(Visitor* character, ElementVO*) {
    if (!dynamic_cast<Player*>(character) || _boards.empty()) return;
    drop(*_boards.back());
    _boards.pop_back();
    // Set as the player leaves the last plank, so it is the next entry that meets the hole.
    _falldown = _boards.empty();
}

void BoardTrap::place(scene::Node& plank, double offset) {
    // A fall still under way would otherwise go on, and detach the plank after it is laid again.
    tween::killTweensOf(&plank);
    _meshBatch->addChild(&plank);
    plank.setPosition(_tile->tileX + offset + Rnd::real(-0.04, 0.04), -0.05,
                      _tile->tileY + Rnd::real(-0.01, 0.01));
    plank.setScaleZ(Rnd::real(1, 1.3));
    plank.setRotation(0, Rnd::real(-5, 5), 0);
}

}  // namespace game
