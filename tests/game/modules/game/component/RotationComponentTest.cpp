#include "game/modules/game/component/RotationComponent.h"

#include "platform/runtime/PerRun.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

namespace {

class Rotation : public testing::Test {
protected:
    ~Rotation() override { runtime::endRun(); }

    /// Degrees turned until the running turn has ended.
    double finishTurn() const {
        const double from = _rotation->rotY();
        tween::tick(0);
        tween::tick(1);
        return _rotation->rotY() - from;
    }

    Ref<scene::Node> _node = make<scene::Node>();
    Ref<game::RotationComponent> _rotation = make<game::RotationComponent>(*_node);
};

TEST_F(Rotation, FacesGridDirectionsTheShorterWay) {
    _rotation->rotateY(-1, 0);
    EXPECT_DOUBLE_EQ(finishTurn(), -90);
    _rotation->rotateY(0, 0);
    EXPECT_DOUBLE_EQ(finishTurn(), 0);
    _rotation->rotateY(0, 1);
    EXPECT_DOUBLE_EQ(finishTurn(), 90);
    _rotation->rotateY(1, 0, 0);
    EXPECT_NEAR(_node->transform()[2].x, 1, 1e-6) << "it faces +x at once";
}

TEST_F(Rotation, SpinsWholeTurnsOnlyWhenAskedTo) {
    _rotation->rotateYDeg2(1440);
    EXPECT_DOUBLE_EQ(finishTurn(), 1440);
    _rotation->rotateYDeg(187.6);
    tween::tick(0);
    tween::tick(0.1);
    EXPECT_GT(_rotation->rotY(), 187) << "it comes down from 360";
    finishTurn();
    EXPECT_DOUBLE_EQ(_rotation->rotY(), 187);
    _rotation->rotateYDeg(0);
    _rotation->dispose();
    _rotation->setRotY(5);
    EXPECT_NE(_rotation->rotY(), 5);
    EXPECT_DOUBLE_EQ(finishTurn(), 0);
}

}  // namespace
