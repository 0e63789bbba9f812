#pragma once

#include "platform/base/Ref.h"
#include "platform/display/TextFormat.h"

namespace ostrelui3d {

/// The look of a text, which copies it as it is made.
class ITextStyle : public virtual Object {
public:
    virtual std::string font() const = 0;
    virtual int marginTop() const = 0;
    virtual int marginBottom() const = 0;
    virtual int marginRight() const = 0;
    virtual int marginLeft() const = 0;
    /// In pixels at a `customScaleFac` of 1.
    virtual double fontSize() const = 0;
    virtual std::uint32_t fontColor() const = 0;
    virtual display::Filters filters() const = 0;
};

}  // namespace ostrelui3d
