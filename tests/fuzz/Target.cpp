// Checksums would stop nearly every mutation at the door, so a target tries its input twice: as the
// packed file, and as what lies inside one.
#include "fuzz/Target.h"

#include "game/model/AppSettingsProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/SaveCipher.h"
#include "game/model/backend/Backend.h"
#include "game/model/vo/PlayerProgressionVO.h"
#include "platform/base/Zip.h"
#include "platform/scene/Bundle.h"
#include "platform/scene/Mesh.h"
#include "server/Crypto.h"
#include "server/Guard.h"
#include "server/Service.h"
#include "support/ScratchApp.h"
#include "support/Tuning.h"

#include <fstream>

namespace fuzz {

namespace {

using namespace game;
using framework::TextCompress;
using nlohmann::json;

/// Catches no more than the game does where it reads such a file.
template <class Refusal = FormatError>
bool accepts(auto read) {
    // An exception of another type passes through and counts as a finding, so a caller should name
    // the narrowest type that the reader may throw.
    try {
        read();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

// A logic_error is no runtime_error, so even accepts<std::runtime_error> would not swallow a
// broken promise.
void require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

std::vector<Bytes> texts(std::initializer_list<std::string_view> list) {
    std::vector<Bytes> inputs;
    for (const std::string_view text : list)
        inputs.push_back(toBytes(text));
    return inputs;
}

Bytes bakedFile(const std::string& name) {
    return runtime::readFile(support::bakedApp() / name).value();
}

// Loads a save and checks that writing it again is stable.
class SaveFile final : public Target {
public:
    bool read(ByteView input) override {
        std::string text = toText(input);
        // The assignment happens only if open() returns, so input that is not sealed stays as
        // plain text for the parser.
        accepts<std::runtime_error>([&] { text = _cipher.open({input.begin(), input.end()}); });
        json stored;
        // Refusal ends here. Once the text is JSON, fromStored() must cope with whatever it holds,
        // and an exception from it is a finding.
        if (!accepts([&] { stored = parseJson(text, "the save"); })) return false;

        // The raw input is no fair thing to compare with, as loading may repair or trim it. The
        // first pass brings it into the written form; a second pass through the cipher must then
        // change nothing.
        const std::string saved = resaved(stored);
        const std::string loaded = _cipher.open(_cipher.seal(saved));
        require(resaved(parseJson(loaded, "the save")) == saved, "a save loads as it was written");
        return true;
    }

    std::vector<Bytes> seeds() override {
        const PlayerProgressionVO progression{
            .lifes = 3,
            .gold = 250,
            .levelInfo = {{.id = "level01"}},
            .purchases = {{"gold1", 1, "7", "receipt", "signature", "today"}},
            .goldSpendings = {{"life", 50, "today"}}};
        const std::string text = progression.exportData().dump();
        return {toBytes(text), _cipher.seal(text)};
    }

private:
    static std::string resaved(const json& stored) {
        auto progression = PlayerProgressionVO::fromStored(stored);
        // Trimming precedes writing, so that the text given to seal() keeps within the cipher's
        // limit.
        progression.trimToFit(SaveCipher::LONGEST_TEXT);
        return writeJson(progression.exportData());
    }

    // The name is fixed, so a sealed input stored in one run opens in the next.
    SaveCipher _cipher{"a device"};
};

class GameDataFile final : public Target {
public:
    bool read(ByteView input) override {
        Bytes bytes{input.begin(), input.end()};
        // Unpacks in place. The result of accepts() is ignored because the bytes are parsed next
        // in either case.
        accepts<std::runtime_error>([&] { TextCompress::uncompressFromByteArray(bytes); });
        // The getters are called inside accepts() too, so a FormatError that comes up only when a
        // value is asked for still counts as a refusal.
        return accepts([&] {
            const auto data = support::makeGameData(parseJson(toText(bytes), "boot"));
            data->numActionTiles();
            data->getTimeBonusPoints(30);
            data->getItemScore("treasure0");
            data->getItemCredits("treasure3");
            const auto level = make<LevelProxy>(data->getLevelObjectByIndex(0), false);
            level->parseLevel();
            level->getStarScores();
        });
    }

    std::vector<Bytes> seeds() override {
        // Most of the file is levels and texts, which are all alike to this reader.
        json document = support::bakedGameData();
        // The id is taken from the whole document, since shorten() needs it to know which level to
        // keep.
        const std::string first = support::makeGameData(document)->getLevelIDs().front();
        shorten(document, first);
        return {toBytes(document.dump()), bakedFile("boot")};
    }

private:
    // Cuts a value down before it descends, so no time goes into parts that are dropped.
    static void shorten(json& value, const std::string& levelId) {
        constexpr std::size_t LONG = 60;
        if (!value.is_structured()) return;
        // An object keyed by level ids keeps the one entry, wherever it lies in the document.
        if (value.is_object() && value.contains(levelId)) value = {{levelId, value[levelId]}};
        // Longer arrays and objects lose their tail: of 100 elements the first 60 remain.
        while (value.size() > LONG)
            value.erase(std::prev(value.end()));
        for (json& part : value)
            shorten(part, levelId);
    }
};

// Tries a level as a miniature, packed and plain, and builds it as far as a playable state.
class LevelFile final : public Target {
public:
    bool read(ByteView input) override {
        const std::string text = toText(input);
        // The miniature reader is run for its exceptions alone; whether it refuses does not affect
        // the result.
        accepts([&] { LevelDocument::parse(text, "?", LevelDocument::Use::MINIATURE); });
        const bool packed = accepts([&] { build(LevelDocument::decode(text, "?")); });
        // Plain parsing is tried only after the packed form was refused, in decoding or in
        // building.
        return packed || accepts([&] { build(LevelDocument::parse(text)); });
    }

    std::vector<Bytes> seeds() override {
        std::vector<Bytes> levels{toBytes(_data->getLevelDataByIndex(0))};
        for (const std::string& id : _data->getLevelIDs()) {
            levels.push_back(
                toBytes(TextCompress::uncompressFromBase64(_data->getLevelDataString(id))));
        }
        return levels;
    }

private:
    // Takes the document by value because the proxy takes it over. A FormatError from one of the
    // steps refuses the input, and the stars are asked for before parseLevel(), so they must not
    // depend on it.
    void build(LevelDocument document) const {
        const auto level = make<LevelProxy>(std::move(document), false);
        level->getNumberOfStars(1000);
        level->parseLevel();
        level->requirePlayable();
        level->buildCollisionMap(_cells);
        level->dispose();
    }

    // Loaded once and shared by all inputs, which keeps a single read fast.
    Ref<GameDataProxy> _data = support::makeGameData(support::bakedGameData());
    std::vector<Ref<display::BitmapData>> _cells = support::bakedCollisionCells();
};

/// A zip of models, a model, or a model's JSON and its binary chunk with a zero between them.
class BundleFile final : public Target {
public:
    bool read(ByteView input) override {
        // The first reader that succeeds decides, and a refusal by one passes the same bytes to
        // the next.
        return accepts([&] { use(*scene::readBundle(input, "bundle")); }) ||
               accepts([&] { use(*scene::readModel(input, "model")); }) ||
               accepts([&] { use(*scene::readModel(framed(toText(input)), "model")); });
    }

    std::vector<Bytes> seeds() override {
        const auto models = unzip(bakedFile("media/android-low.qmx"), "the bundle");
        std::vector<Bytes> inputs{bakedFile("minerva.qmx"), models.at("source/camera.zqmx")};
        for (const char* name : {"bat", "camera", "exit_glow", "pointlight", "smallmummy"})
            inputs.push_back(unframed(models.at(fmt::format("source/{}.zqmx", name))));
        return inputs;
    }

private:
    // A binary glTF file starts with magic, version and total length, four bytes each; a chunk
    // starts with its length and type.
    static constexpr std::size_t FILE_HEADER = 12;
    static constexpr std::size_t CHUNK_HEADER = 8;

    static void use(const scene::Node& model) {
        // Works on a clone, so copying a damaged model is tried along with playing it.
        const auto copy = model.clone();
        copy->play();
        pose(*copy);
    }

    // Walks the whole tree and drops the results: the calls are there to make transforms and
    // bounds be computed from the input's numbers.
    static void pose(const scene::Node& node) {
        node.worldTransform();
        if (const auto* mesh = dynamic_cast<const scene::Mesh*>(&node)) mesh->posedBounds();
        for (const scene::Node* child : node.children())
            pose(*child);
    }

    // Four bytes, lowest first, as glTF wants them: 300 becomes 2C 01 00 00. Higher bits are lost.
    static std::string word(std::size_t value) {
        return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    }

    // Builds a binary glTF with correct lengths around the input, so that mutations reach the JSON
    // and the buffer and not just the headers.
    static Bytes framed(const std::string& input) {
        std::string text = input.substr(0, input.find('\0'));
        // Without a zero, text.size() + 1 lies past the end and substr() would throw; the minimum
        // gives an empty binary part. This must come before the padding, which changes
        // text.size().
        const std::string binary = input.substr(std::min(input.size(), text.size() + 1));
        // Chunks are aligned to four bytes, and JSON may end in spaces. The unsigned negation
        // gives the gap: 5 characters get 3 spaces, 8 get none.
        text.append(-text.size() % 4, ' ');
        // The zero is added as a char because a literal "BIN\0" would end before it.
        const std::string chunks =
            word(text.size()) + "JSON" + text + word(binary.size()) + "BIN" + '\0' + binary;
        return toBytes("glTF" + word(2) + word(FILE_HEADER + chunks.size()) + chunks);
    }

    // The reverse of framed(): the JSON, a zero, then what follows the second chunk's header. The
    // minimum covers a model without a binary chunk.
    static Bytes unframed(const Bytes& model) {
        std::uint32_t length = 0;
        std::memcpy(&length, &model[FILE_HEADER], sizeof length);
        const std::string chunks = toText(model).substr(FILE_HEADER + CHUNK_HEADER);
        return toBytes(chunks.substr(0, length) + '\0' +
                       chunks.substr(std::min(chunks.size(), length + CHUNK_HEADER)));
    }
};

/// The answer to every message that the game sends. A local file stands in for the server.
class ServerReply final : public Target {
public:
    ServerReply() {
        AppSettingsProxy::settings().apiUrl = "";
        // A sound login comes first, so that later inputs meet a backend that has already heard
        // one.
        read(toBytes(LOGIN));
    }

    bool read(ByteView input) override {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a request reads it. A path with a leading slash would replace appDir() instead of
        // extending it, hence substr(1).
        std::ofstream{runtime::appDir() / ResourceMethod::MESSAGE.resource.substr(1)}
            << toText(input);
        int answered = 0;
        bool understood = false;
        // Generic because the replies differ in type. It refers to locals of this call, so the
        // answers have to arrive in the step below.
        const auto hear = [&](const auto& reply) {
            ++answered;
            understood |= reply.ok();
        };
        Backend& backend = *Backend::instance();
        // A braced list is evaluated from left to right, so the login goes out first.
        const std::array requests{
            backend.loginWithDeviceID("a device", hear), backend.getServerTime(hear),
            backend.getHighscores("level01", 50, hear), backend.getBestScore("level01", "me", hear),
            backend.changeName("a device", "Ada", hear)};
        _app.runtime.step();
        // Errors in handlers are collected by the runtime and do not leave step(), so they have to
        // be looked for.
        require(_app.runtime.uncaughtErrors().empty(), "no reply throws");
        // Counts the requests that were really sent: if four of the five calls return true, four
        // answers are due.
        require(answered == std::ranges::count_if(requests, std::identity{}),
                "every request is answered once");
        return understood;
    }

    std::vector<Bytes> seeds() override {
        // One seed for each shape of payload: a login, a single result and a list.
        return texts({LOGIN, R"({"error":0,"payload":{"rank":3,"score":4200}})",
                      R"({"error":0,"payload":[{"playerId":{"name":"Ada"},"totalScore":900}]})"});
    }

private:
    static constexpr std::string_view LOGIN =
        R"({"error":0,"payload":{"token":"ab12","_id":"me","name":"Ada","time":1700000000000}})";

    ScratchApp _app;
};

/// Forms, one a line, to a new server. The value "*" stands for what an honest game would send.
class ServerRequests final : public Target {
public:
    bool read(ByteView input) override {
        // A new service with a database in memory, so accounts from one input do not reach the
        // next.
        server::Service service{":memory:", _settings};
        _honest.clear();
        bool allServed = true;
        std::istringstream lines{toText(input)};
        for (std::string line; std::getline(lines, line);) {
            const server::Form::Fields fields = formOf(line);
            // A form with an m is a message, any other a payment. The answer must be JSON in both
            // cases, as a parse error would leave read().
            const json reply =
                json::parse(fields.contains("m") ? service.answerMessage(server::Form{fields})
                                                 : service.answerPayment(server::Form{fields}));
            // A payload comes with error 0 and with nothing else.
            require(reply.contains("payload") == (reply.at("error") == 0), "a refusal is bare");
            allServed &= reply.contains("payload");
            if (reply.contains("/payload/token"_json_pointer)) keepLogin(reply["payload"]);
        }
        return allServed;
    }

    std::vector<Bytes> seeds() override {
        // The login is on the first line because the stars below it are filled from its answer.
        return texts({"m=0&id=phone\n"
                      "m=3&token=*&c=*&playerId=*&levelId=a&baseScore=900&timeBonus=50&time=31\n"
                      "m=4&token=*&c=*&playerId=*&id=phone&name=Ada%20L\n"
                      "m=6&levelId=a&playerId=*\n"
                      "m=2&levelId=a&limit=50\n"
                      "m=7",
                      "user=1&game=83&land=en&server=1&payart=71&packid=gold1&"
                      "receipt_id=0123456789abcdef&hash=*&request={\"json\":\"\"}"});
    }

private:
    server::Form::Fields formOf(const std::string& line) {
        server::Form::Fields fields = server::Form::decode(line);
        // The signature covers the secret and these values in this order, without separators; a
        // missing field adds nothing. In the payment seed the values begin 1, 83, en, 1, 71, which
        // join to 183en171.
        std::string signedText = _settings.paymentSecret;
        for (const char* name :
             {"user", "game", "land", "server", "payart", "packid", "receipt_id"})
            signedText += fields.contains(name) ? fields.find(name)->second : "";
        _honest["hash"] = server::md5(signedText);
        // Moves one step with each line: after a login seeds g, the next line offers next(g) and
        // the one after it next(next(g)).
        _honest["c"] = std::to_string(_guard = server::guard::next(_guard));
        for (auto& [name, value] : fields) {
            // A star under a name that has not been learned becomes an empty value.
            if (value == "*") value = _honest[name];
        }
        return fields;
    }

    void keepLogin(const json& login) {
        _honest["token"] = login["token"];
        _honest["playerId"] = login["_id"];
        // Uses the token stored just above, so the order matters.
        _guard = server::guard::seed(_honest["token"], _settings);
    }

    server::Settings _settings{"testsecret12", 4711, 815};
    std::map<std::string, std::string> _honest;
    std::int64_t _guard = 1;
};

template <class T>
std::unique_ptr<Target> create() {
    return std::make_unique<T>();
}

}  // namespace

// The map holds functions, so looking up names creates no target. A key is also the command-line
// option and the corpus folder.
const std::map<std::string, std::unique_ptr<Target> (*)()>& targets() {
    static const std::map<std::string, std::unique_ptr<Target> (*)()> all{
        {"save", create<SaveFile>},     {"gamedata", create<GameDataFile>},
        {"level", create<LevelFile>},   {"bundle", create<BundleFile>},
        {"reply", create<ServerReply>}, {"request", create<ServerRequests>}};
    return all;
}

}  // namespace fuzz
