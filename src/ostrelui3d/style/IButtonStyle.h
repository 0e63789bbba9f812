#pragma once

#include "ostrelui3d/style/ITextStyle.h"
#include "platform/audio/Sound.h"
#include "platform/display/Texture.h"

namespace ostrelui3d {

class IButtonStyle : public virtual Object {
public:
    virtual Ref<ITextStyle> textStyle() const = 0;
    virtual Ref<display::Texture> upState() const = 0;
    virtual Ref<display::Texture> downState() const = 0;
    /// Asked for at every tap. Null is silence.
    virtual Ref<audio::Sound> sound() const = 0;
};

}  // namespace ostrelui3d
