/*
 * Renders a page of widgets and compares the picture that stands in for it during its transition
 * with the live page, then checks that the widgets are freed once they are let go.
 */
#include "platform/runtime/Files.h"
#include "support/WidgetGallery.h"

#include <gtest/gtest.h>

namespace ostrel {

namespace {

// To look at the page, name a PNG file in TOMBSTEP_GALLERY.
TEST(Gallery, LooksTheSameAsItsSnapshot) {
    WidgetGallery gallery;
    gallery.runtime.advance(0.65);
    // At 0.65 s the real element is still hidden and a snapshot is on the screen; at 0.85 s the
    // element itself is drawn.
    ASSERT_FALSE(gallery.page->element->visible());
    const auto snapshot = gallery.shot();
    gallery.runtime.advance(0.2);
    ASSERT_TRUE(gallery.page->element->visible());
    const auto live = gallery.shot();

    int different = 0;
    for (int y = 0; y < live->height(); y += 2) {
        for (int x = 0; x < live->width(); x += 2)
            different += !looksLike(live->getPixel(x, y), snapshot->getPixel(x, y));
    }
    // Every second pixel is compared in both directions, so 256 samples allow for an area of about
    // 32 by 32 pixels.
    EXPECT_LE(different, 16 * 16);  // the spinner has turned

    if (const char* file = std::getenv("TOMBSTEP_GALLERY")) {
        gallery.drag({{900, 400}, {900, 370}});
        runtime::writeFile(file, gallery.shot()->encodePng());
    }
}

TEST(Gallery, LeavesNoObjectBehind) {
    WidgetGallery gallery;
    gallery.runtime.advance(1);
    const std::vector<Weak<Element>> watched{gallery.book, gallery.list, gallery.page->element};
    gallery.book->removeFromParent(true);
    // The gallery's own strong references have to go first, or they alone would keep the elements
    // alive.
    gallery.book.reset();
    gallery.list.reset();
    gallery.page.reset();
    gallery.runtime.advance(0.1);
    for (const auto& element : watched)
        EXPECT_FALSE(element);
}

}  // namespace

}  // namespace ostrel
