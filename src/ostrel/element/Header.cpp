/*
 * Builds a title bar of fixed height with a filled background and a label centred in it.
 */
#include "ostrel/element/Header.h"

#include "ostrel/style/HeaderStyle.h"

namespace ostrel {

Header::Header() {
    setHeightSizeMode(SizeMode::ABSOLUTE);
    setHeightUnits(HeaderStyle::HEIGHT_UNITS);
    setHasBackground(true);
    background()->setFillColor(HeaderStyle::BACKGROUND_COLOR);

    // With this master set, Element::draw on the label also invalidates the header.
    _label->setMaster(this);
    _label->setFontColor(HeaderStyle::LABEL_COLOR);
    _label->setFontSizeUnits(HeaderStyle::LABEL_FONT_SIZE_UNIT);
    _label->setFontType(HeaderStyle::LABEL_FONT_TYPE);
    _label->setAlignH(HAlign::CENTER);
    _label->setAlignV(VAlign::CENTER);
    Element::addChild(_label);
}

}  // namespace ostrel
