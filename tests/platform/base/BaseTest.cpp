/*
 * Pins down the rules of the basic building blocks: counted references, delegates, signals, an
 * ordered map and number conversion. A small listener class writes each call into a string, so a
 * single comparison covers both which calls were made and in what order. Much of it concerns
 * lifetime, such as objects that vanish or lists that change while a call is under way.
 */
#include "platform/base/KeyedMap.h"
#include "platform/base/Numbers.h"
#include "platform/base/Signal.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Hearer : virtual Object {
    virtual void hear(int n) { heard += std::to_string(n); }
    void ping() { heard += "p"; }
    void dispose() { heard += "d"; }
    std::string heard;
};

struct Padding : virtual Object {
    int padding = 0;
};

// Padding comes first, so the Hearer part normally has another address than the whole object;
// comparing raw pointers would then take one object for two.
struct LoudHearer final : Padding, Hearer {
    void hear(int n) override { heard += std::to_string(n) + "!"; }
};

TEST(Ref, AConstructorMayHandOutItself) {
    struct SelfListing final : virtual Object {
        // The list takes a reference before make has one of its own. Giving that up must not
        // destroy the object, and afterwards the list is its only owner.
        explicit SelfListing(std::vector<Ref<SelfListing>>& list) { list.emplace_back(this); }
    };
    std::vector<Ref<SelfListing>> list;
    const Weak<SelfListing> seen = make<SelfListing>(list);
    EXPECT_TRUE(seen);
    list.clear();
    EXPECT_FALSE(seen);
    EXPECT_FALSE(seen.lock());
}

TEST(Delegate, ComparesByObjectAndFunctionThroughAnyBase) {
    const auto loud = make<LoudHearer>();
    const auto other = make<Hearer>();
    const Delegate<void(int)> hear{loud, &Hearer::hear};
    EXPECT_TRUE(hear == Delegate<void(int)>(static_cast<Hearer*>(loud), &Hearer::hear));
    EXPECT_FALSE(hear == Delegate<void(int)>(loud, &Hearer::ping));
    EXPECT_FALSE(hear == Delegate<void(int)>(other, &Hearer::hear));
    hear(3);
    EXPECT_EQ(loud->heard, "3!");
}

TEST(Delegate, ListensWeaklyAndIsScheduledStrongly) {
    auto hearer = make<Hearer>();
    int calls = 0;
    const Callback listener{hearer, [&] { ++calls; }};
    // The listener holds its object weakly, but the scheduled copy holds it strongly. So the first
    // call still runs after hearer is reset, and the second does nothing.
    std::optional<Scheduled<void()>> work{listener};
    hearer.reset();
    listener();
    work.reset();
    listener();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, CallsThePipeThenListenersThenThoseWaitingOnce) {
    const auto hearer = make<Hearer>();
    Signal<int> signal;
    Signal<int> piped;
    signal.once({hearer, &Hearer::dispose});
    signal.add({hearer, &Hearer::hear});
    signal.add({hearer, &Hearer::hear});
    piped.add({hearer, &Hearer::ping});
    signal.pipe(piped);
    signal.trigger(1);
    signal.trigger(2);
    signal.dispose();
    signal.trigger(3);
    // The first trigger gives p, 1 and d: the doubled listener is called once, and the one waiting
    // once comes last. After dispose only the piped signal still hears the third trigger.
    EXPECT_EQ(hearer->heard, "p1dp2p");
}

TEST(Signal, OnlyARegularListenerCanAddOneThatWaitsOnce) {
    const auto hearer = make<Hearer>();
    Signal<int> signal;
    // What a regular listener adds with once runs in the same trigger, giving 1 and then 2. What a
    // once listener adds that way is dropped, so no p appears.
    signal.add([&] { signal.once({hearer, &Hearer::hear}); });
    signal.once([&] { signal.once({hearer, &Hearer::ping}); });
    signal.trigger(1);
    signal.trigger(2);
    EXPECT_EQ(hearer->heard, "12");
}

TEST(Signal, SurvivesWhateverItsListenersDo) {
    auto signal = std::make_unique<Signal<int>>();
    auto leaving = make<Hearer>();
    const auto removed = make<Hearer>();
    const auto late = make<Hearer>();
    // The raw pointer keeps the lambda from owning its object. After leaving is reset, ping works
    // only because the running call holds the object. The listener removed here is skipped in the
    // same trigger, and the one added must wait for the next.
    signal->add({leaving, [&, self = leaving.get()] {
                     leaving.reset();
                     signal->remove({removed, &Hearer::hear});
                     signal->add({late, &Hearer::hear});
                     self->ping();
                 }});
    signal->add({removed, &Hearer::hear});
    signal->trigger(1);
    // Destroys the signal from inside its own trigger. Late comes earlier in the list and hears
    // the 2; removed comes after and must not be called.
    signal->add([&] { signal.reset(); });
    signal->add({removed, &Hearer::hear});
    signal->trigger(2);
    EXPECT_EQ(removed->heard, "");
    EXPECT_EQ(late->heard, "2");
}

TEST(KeyedMap, KeepsTheOrderOfInsertionAndDisposesOnRequest) {
    KeyedMap<std::string, Ref<Hearer>> map;
    // The second "a" replaces the value but keeps the place of the first, ahead of "b".
    for (const char* key : {"c", "a", "b", "a"})
        map.put(key, make<Hearer>());
    EXPECT_EQ(map.remove("c", true)->heard, "d");
    EXPECT_FALSE(map.remove("c", true));
    EXPECT_EQ(map.keysToArray(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(map.dumpToString().starts_with("a : 0x"));
    // Storing null leaves no entry that hasKey would find.
    map.put("empty", nullptr);
    EXPECT_FALSE(map.hasKey("empty"));
    const auto kept = map.get("b");
    map.dispose(true);
    EXPECT_EQ(kept->heard, "d");
    EXPECT_EQ(map.length(), 0);
}

TEST(Numbers, ConvertAndRoundAtTheEdges) {
    // Values are cut towards zero and then wrap at 2^32: 4294967301.5 becomes 4294967301 -
    // 4294967296 = 5. NaN and infinity become 0.
    const std::pair<double, int> cuts[] = {
        {-2.9, -2},        {2147483648.0, std::numeric_limits<int>::min()},
        {4294967301.5, 5}, {-4294967297.0, -1},
        {std::nan(""), 0}, {HUGE_VAL, 0}};
    for (const auto& [value, whole] : cuts)
        EXPECT_EQ(toInt(value), whole) << value;
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // Adding 0.5 to this number gives exactly 1 in double arithmetic, so a plain floor of the sum
    // would return 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

}  // namespace
