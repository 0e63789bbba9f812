/*
 * Fills a 1024 by 600 screen with sample widgets while it is being constructed. The add methods
 * lay out buttons and toggles, ranges, texts and then panels at fixed coordinates on the element
 * of `page`, and only afterwards are both pages added to `book` and shown in turn. `put` places a
 * widget directly on that element, whereas panels and list rows come from `box`, which takes a
 * rectangle and a parent.
 */
#pragma once

#include "ostrel/element/Badge.h"
#include "ostrel/element/Button.h"
#include "ostrel/element/Composition.h"
#include "ostrel/element/NavigationBar.h"
#include "ostrel/element/Range.h"
#include "ostrel/element/Scrollable.h"
#include "ostrel/element/SideBar.h"
#include "ostrel/element/Toggle.h"
#include "support/ClassicScreen.h"

/// A page with every widget of the display-list toolkit, reached from an empty first page.
struct WidgetGallery : ClassicScreen {
    // Owns its element and side bar through the two `Ref` members and hands out bare pointers to
    // them, so these last no longer than the page.
    struct Page final : ostrel::IPage {
        display::DisplayObject* component() override { return element; }
        std::string title() const override { return "Every widget"; }
        ostrel::SideBar* sideBar() const override { return side; }
        bool hasNavigationBar() const override { return true; }
        void preparePage(const std::any&) override {}
        void activate(const std::any&) override {}
        void deactivate(const std::any&) override {}
        void dispose() override { element->dispose(); }

        Ref<ostrel::Element> element = make<ostrel::Element>();
        Ref<ostrel::SideBar> side = make<ostrel::SideBar>();
    };

    WidgetGallery() : ClassicScreen(Input::Mouse, 1024, 600) {
        paint(*page->element, 0x46566B);
        addButtons();
        addRanges();
        addTexts();
        addPanels();
        book->setNavbar(make<ostrel::NavigationBar>());
        book->addPage("first", make<Page>());
        book->addPage("gallery", page);
        book->showPage("first");
        book->showPage("gallery");
    }

    template <class T, class... Args>
    Ref<T> put(double x, double y, Args&&... args) {
        const auto widget = make<T>(std::forward<Args>(args)...);
        page->element->addChild(widget)->setPosition(x, y);
        return widget;
    }

    // Makes a new icon at each call, because a display object can have only one parent at a time.
    static Ref<ostrel::Icon> icon() { return make<ostrel::Icon>("loader_icon", 0.5, 0.5); }

    void addButtons() {
        std::vector<Ref<ostrel::Button>> buttons;
        for (const char* label : {"Plain", "Selected", "Icon", "Disabled"}) {
            // The size is read before the new button is pushed, so the four stand at x = 24, 204,
            // 384 and 564.
            buttons.push_back(put<ostrel::Button>(24 + 180.0 * buttons.size(), 36));
            buttons.back()->label()->setText(label);
        }
        buttons[0]->setBadge(make<ostrel::Badge>());
        buttons[0]->badge()->label()->setText("12");
        buttons[1]->setSelected(true);
        buttons[2]->setIcon(icon());
        buttons[3]->setEnabled(false);
        put<ostrel::Toggle>(24, 124);
        put<ostrel::Toggle>(204, 124, true);
    }

    void addRanges() {
        const auto plain = put<ostrel::Range>(24, 210);
        const auto full = put<ostrel::Range>(24, 270);
        for (const auto& range : {plain, full}) {
            range->setWidthRelative(0.68);
            range->setValue(range == plain ? 70 : 33.33);
        }
        full->setIconLeft(icon());
        full->setIconRight(icon());
        full->setHasValueField(true);
    }

    void addTexts() {
        double y = 340;
        for (const char* face : {"fontLight", "fontRegular", "fontBold"}) {
            // `std::exchange` yields the old `y` and moves it on by 36, which puts the lines at
            // 340, 376 and 412.
            const auto text = put<ostrel::Text>(24, std::exchange(y, y + 36));
            text->setFontType(face);
            text->setText("Égypte, quickly by jeep");
        }
        for (int side = 0; side < 4; ++side) {
            const auto text = put<ostrel::Text>(24 + side * 130, 470);
            text->setText("Glyph");
            // The cast relies on the enum's values 0 to 3 being the icon's positions.
            text->setIconPosition(ostrel::IconPosition(side));
            text->setIcon(icon());
        }
    }

    void addPanels() {
        for (const bool blocked : {false, true}) {
            // The open panel, at 384, gets round corners and an outline; the blocked one, at 564,
            // gets neither.
            const auto panel = box({blocked ? 564.0 : 384, 345, 160, 100}, page->element);
            paint(*panel, 0xF0B840);
            if (blocked) panel->showBlocker(true);
            panel->background()->setCorner(blocked ? 0 : 24);
            panel->background()->setHasOutline(!blocked);
            panel->background()->setOutlineThickness(3);
        }
        list = box<ostrel::Scrollable>({760, 36, 240, 500}, page->element);
        paint(*list, 0x2B3544);
        for (int row = 0; row < 50; ++row) {
            const auto text = make<ostrel::Text>();
            text->setText("Chamber " + std::to_string(row + 1));
            text->setPosition(12, 6);
            // Fifty rows of 44 make 2200 of content in a list 500 high. The text's 12, 6 counts
            // from its own row.
            box({0, row * 44.0, 240, 44}, list)->addChild(text);
        }
    }

    Ref<ostrel::Composition> book = add<ostrel::Composition>();
    Ref<Page> page = make<Page>();
    // Null until `addPanels` makes it, which happens within the constructor.
    Ref<ostrel::Scrollable> list;
};
