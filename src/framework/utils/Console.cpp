#include "framework/utils/Console.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/SelectableText.h"
#include "platform/display/TextInput.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"
#include "platform/runtime/Timer.h"

#include <fmt/chrono.h>

#include <charconv>
#include <stdexcept>

namespace framework {
namespace {

using runtime::Key;
using runtime::PointerEvent;

constexpr std::uint32_t BORDER_COLOR = 0xB1B1B1;
constexpr std::uint32_t HANDLE_COLOR = 0xC0C0C0;
constexpr double HANDLE_SIZE = 50;
constexpr double CORNER_SIZE = 200;

runtime::PerRun<Ref<Console>> theConsole;

std::vector<std::string> splitAtSpaces(const std::string& line) {
    std::vector<std::string> words(1);
    for (const char character : line) {
        if (character == ' ') {
            words.emplace_back();
        } else {
            words.back() += character;
        }
    }
    return words;
}

Ref<display::BitmapData> readLogo() {
    constexpr std::string_view location = "pictures/console_logo.png";
    const std::optional<Bytes> bytes = runtime::readFile(runtime::appDir() / location);
    return bytes ? display::BitmapData::decode(*bytes, location) : nullptr;
}

}  // namespace

Console::Console()
    : showKeyCode(Key::PageDown),
      _view(make<display::SelectableText>()),
      _input(make<display::TextInput>()),
      _handle(make<display::Sprite>()),
      _logo(make<display::Bitmap>()) {
    if (*theConsole) {
        throw std::logic_error(
            "Console is a singleton class, use 'Console.getInstance()' instead.");
    }
    *theConsole = this;

    _view->setTextFormat({.font = "Courier", .size = 12, .color = 0xFFFFFF, .tabStops = {50}});
    _view->setWordWrap(true);
    _view->setBorder(BORDER_COLOR);
    _view->setFilters({display::GlowFilter{.color = 0, .blurX = 4, .blurY = 4, .strength = 4}});

    _input->setTextFormat({.font = "Courier", .size = 10, .color = 0xFFFFFF});
    _input->setBorder(BORDER_COLOR);
    _input->onKeyDown.add({this, &Console::onInputKey});

    _handle->graphics().lineStyle(1, HANDLE_COLOR);
    _handle->graphics().beginFill(HANDLE_COLOR, 0.3);
    _handle->graphics().drawRect(0, 0, HANDLE_SIZE, HANDLE_SIZE);
    _handle->graphics().endFill();
    _handle->onMouse.add({this, &Console::onHandleMouse});

    _logo->setAlpha(0.5);

    addChild(_logo);
    addChild(_view);
    addChild(_input);
    addChild(_handle);
    setVisible(false);
    setHeightFac(_heightFac);
    onAddedToStage.once({this, &Console::enterStage});
}

Console* Console::getInstance() {
    if (!*theConsole) make<Console>();
    return *theConsole;
}

void Console::dispose() {
    runtime::stage().onResize.remove({this, &Console::layOut});
}

void Console::append(const std::vector<std::string>& parts, std::uint32_t color, bool bold) {
    if (!_enabled) return;
    const std::string line = fmt::format("{}\n", fmt::join(parts, " "));
    const bool showedEnd = _view->scrollV() >= _view->maxScrollV();
    display::TextFormat format = _view->textFormat();
    format.color = color;
    format.bold = bold;
    _view->appendText(line, format);
    _log += line;

    if (maxLines > 0 && _view->numLines() > maxLines) {
        _archive += std::exchange(_log, {}) + "\n";
        clear();
    }
    if (showedEnd) _view->setScrollV(_view->maxScrollV());
}

void Console::clear() {
    _view->setText("");
}

void Console::disable() {
    _enabled = false;
    _handle->setVisible(false);
}

void Console::show(bool value) {
    setVisible(value);
    layOut();
    if (value) {
        _input->focus();
    } else {
        _input->blur();
    }
    onEvent.trigger({value ? ConsoleEvent::INPUT_FOCUS_IN : ConsoleEvent::INPUT_FOCUS_OUT, {}});
}

const std::string& Console::text() const {
    return _view->text();
}

std::string Console::log() const {
    return _archive + _log;
}

void Console::setHeightFac(int percent) {
    if (percent < 10 || percent > 100) return;
    _heightFac = percent;
    _handle->setY(runtime::stage().height() * percent / 100.0 - HANDLE_SIZE);
    layOut();
}

const std::vector<int>& Console::tabStops() const {
    return _view->textFormat().tabStops;
}

void Console::setTabStops(std::vector<int> stops) {
    display::TextFormat format = _view->textFormat();
    format.tabStops = std::move(stops);
    _view->setTextFormat(format);
}

void Console::enterStage() {
    addMessage("//Vantorix Console");
    _logo->setBitmapData(readLogo());
    runtime::stage().onResize.add({this, &Console::layOut});
    runtime::stage().onKeyDown.add({this, &Console::onStageKey});
    runtime::stage().onPointer.add({this, &Console::onStagePointer});
    layOut();
    runtime::Timer::after(1000, {this, &Console::layOut});
}

void Console::onStageKey(const runtime::KeyEvent& event) {
    if (event.key == showKeyCode) toggle();
}

void Console::onStagePointer(const PointerEvent& event) {
    const Point at = event.position;
    if (event.phase == PointerEvent::Phase::Began) {
        const double fromSide = std::min(at.x, runtime::stage().width() - at.x);
        if (fromSide < CORNER_SIZE && at.y < CORNER_SIZE) _cornerTouches.insert(event.id);
        if (_cornerTouches.size() < 2) return;
        _cornerTouches.clear();
        toggle();
    } else if (event.phase == PointerEvent::Phase::Ended) {
        _cornerTouches.erase(event.id);
        if (event.primary) _dragOffset.reset();
    } else if (_dragOffset && event.primary) {
        _handle->setY(
            std::clamp(at.y + *_dragOffset, 0.0, runtime::stage().height() - HANDLE_SIZE));
        layOut();
    }
}

void Console::onHandleMouse(const display::MouseEvent& event) {
    if (event.type == display::MouseEvent::Type::Down) _dragOffset = _handle->y() - event.global.y;
}

void Console::layOut() {
    const double right = runtime::stage().width();
    const double bottom = _handle->y() + HANDLE_SIZE;

    graphics().clear();
    graphics().beginFill(0x000000, 0.7);
    graphics().drawRect(0, 0, right, bottom);
    graphics().endFill();

    _view->setPosition(3, 3);
    _view->setWidth(right - 6);
    _view->setHeight(bottom - 26);
    _input->setPosition(3, bottom - 20);
    _input->setWidth(right - 6);
    _input->setHeight(18);
    _logo->setPosition(right - _logo->width() - 10, bottom - 36 - _logo->height());
    _handle->setX(right - HANDLE_SIZE);
    setY(isVisible() ? 0 : -bottom);
}

void Console::onInputKey(const runtime::KeyEvent& event) {
    if (!_enabled) return;
    if (event.key == Key::Enter) return submit();
    if (event.key != Key::Up && event.key != Key::Down) return;

    const bool up = event.key == Key::Up;
    if (event.shift && event.ctrl) {
        setHeightFac(up ? 10 : 100);
    } else if (event.shift) {
        setHeightFac(_heightFac + (up ? -10 : 10));
    } else {
        recall(up ? 1 : -1);
    }
}

void Console::submit() {
    const std::string line = _input->text();
    if (line.empty()) return;
    addMessage(line);
    _history.push_back(line);
    ++_historyPointer;
    runCommand(splitAtSpaces(line));
    _input->setText("");
}

void Console::recall(int step) {
    if (_history.empty()) return;
    _historyPointer = std::clamp(_historyPointer + step, 0, static_cast<int>(_history.size()) - 1);
    _input->setText(_history[_historyPointer]);
}

void Console::runCommand(const std::vector<std::string>& words) {
    const std::string& verb = words.front();
    if (verb == "clear" || verb == "cls" || verb == "c") {
        clear();
    } else if (verb == "size") {
        if (words.size() != 2) return;
        int percent = 0;
        std::from_chars(words[1].data(), words[1].data() + words[1].size(), percent);
        setHeightFac(std::clamp(percent, 20, 100));
    } else if (verb == "save" || verb == "log") {
        save();
    } else if (!verb.empty()) {
        onCommand(words);
        onEvent.trigger({ConsoleEvent::COMMAND_ENTERED, words});
    }
}

void Console::save() {
    const std::tm utc = fmt::gmtime(runtime::calendarTime() / 1000);
    const std::string name = fmt::format("consoleLog-{:%a-%b-%d-%H.%M.%S-%Y}-UTC.txt", utc);
    if (!runtime::writeFile(runtime::dataDir() / name, toBytes(log()))) {
        addMessage("Could not write", name);
    }
}

}  // namespace framework
