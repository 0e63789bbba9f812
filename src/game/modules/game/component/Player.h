#pragma once

#include "framework/mvc/core/Notifier.h"
#include "game/modules/game/component/Character.h"
#include "game/modules/game/controls/IControls.h"

namespace game {

class BoneController;
class CharLabelComponent;
class FootSteps;
class PlayerLook;
class PlayerRolled;
class Torch;
class WeightVO;

/// The explorer: what he carries, says and looks like, and how he dies. A subclass moves him.
class Player : public Character, public framework::Notifier {
public:
    static constexpr std::string_view ANIM_RUN = "run";
    static constexpr std::string_view ANIM_WALK_WEIGHT = "walkWeight";
    static constexpr std::string_view ANIM_IDLE = "idle";
    static constexpr std::string_view ANIM_IDLE_TORCH = "idleTorch";
    static constexpr std::string_view ANIM_IDLE_WEIGHT = "idleWeight";
    static constexpr std::string_view ANIM_FALLDOWN = "falldown";
    static constexpr std::string_view ANIM_THROW_TORCH = "throwTorch";
    static constexpr std::string_view ANIM_BURN = "burn";
    static constexpr std::string_view ANIM_FIGHT_MUMMY = "fightMummy";
    static constexpr std::string_view ANIM_SPIKED = "spiked";

    /// Null outside a level.
    static Player* instance();

    void dispose() override;
    /// The class of `data` decides how he dies. Protection wards off beams and spikes; other
    /// killers must ask `protectionActive` themselves.
    void kill(Object* data = nullptr) override;
    void falldown() override;
    void die() override;

    /// Stands him on a tile, without entering it.
    virtual void setPos(int x, int z) = 0;
    /// Alive, empty-handed and without power-ups, on a tile.
    void respawn(int x, int z);

    /// Switches the controls too.
    void setEnabled(bool enabled) override;
    IControls* controls() const { return _controls; }

    /// Null when he carries none.
    WeightVO* currentWeight() const { return _currentWeight; }
    void setCurrentWeight(WeightVO* weight);
    Torch* currentTorch() const { return _torch; }

    bool protectionActive() const { return _protectionActive; }
    bool camouflageActive() const { return _camouflageActive; }

    /// Shows a text above his head: that of "tutorial_" + id in mode 3, that of the id itself in
    /// the other modes of `CharLabelComponent`. The id "clear" hides it.
    void showHelpText(const std::string& id, int mode = 3);
    CharLabelComponent* helpLabel() const { return _helpLabel; }

    /// Tints him; 0x808080 is neutral.
    void enableStealScoreFilter(std::uint32_t color);
    void shake(bool value);

protected:
    explicit Player(Ref<IControls> controls);

    void onUpdate() override;

    void playWalkAnimation();
    void playIdleAnimation();

    Ref<IControls> _controls;
    Ref<FootSteps> _footSteps;
    Ref<scene::Node> _jumpPivot;  ///< between the root and "rotation"
    double _speed = 0;            ///< tiles for each update
    double _moveDuration = 0;     ///< seconds for a step from tile to tile

private:
    void listen(bool on);
    void syncControls();
    void startDying();
    void playDeath(Object* killer);

    void grabWeight();
    void removeWeight();
    void setPace(double slowness);
    void refreshGait();

    void grabTorch();
    void removeTorch();
    void onEndTorch();
    void throwTorch(const Vec3& position);
    void releaseTorch();
    void lookAtMouse();

    bool acceptsPowerUps() const;
    void onCamouflage(bool active);
    void onProtection(bool active);
    void onStealScore(bool stealing);
    void onTimeCritical();
    void hideHelpText();

    Ref<PlayerLook> _look;
    Ref<PlayerRolled> _componentRolled;
    Ref<CharLabelComponent> _helpLabel;

    Ref<WeightVO> _currentWeight;
    Ref<scene::Node> _weight;
    Ref<BoneController> _weightController;

    Ref<Torch> _torch;
    std::optional<Vec3> _throwTarget;  // while he winds up

    bool _camouflageActive = false;
    bool _protectionActive = false;
    bool _shakeOn = false;
};

}  // namespace game
