/*
 * Tests the core that passes notifications between commands, mediators and startup proxies. Most
 * tests write what happens into one shared log and compare it as a whole, which checks the order
 * of calls and that nothing extra ran. Small mediators, commands and proxies defined here do the
 * logging or wait to be told to go on. The log belongs to a single run, and the core is reached
 * through its one current instance.
 */
#include "framework/mvc/core/AdvancedCommand.h"
#include "framework/mvc/core/Command.h"
#include "framework/mvc/patterns/startup/StartupManager.h"
#include "platform/runtime/PerRun.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using Log = std::vector<std::string>;

constexpr NotificationName<int> SCORE{"score"};
constexpr NotificationName<> DONE{"done"};

runtime::PerRun<Log> story;

class Ear final : public Mediator {
public:
    // Registers itself on construction, so a test need not hand it to the core, and one made
    // without keeping the result can still be found by name.
    explicit Ear(std::string_view name) : Mediator(name) { core()->registerMediator(this); }

    void hear(int score) { story->push_back(name() + " " + std::to_string(score)); }
    void hearSender(int, Object* sender) { lastSender = sender; }
    void onRemove() override { story->push_back(name() + " removed"); }

    Object* lastSender = nullptr;
};

class CountScore final : public Command<int> {
public:
    void execute(int score, Object*) override {
        story->push_back("command " + std::to_string(score));
    }
};

class WaitUntilDone final : public AdvancedCommand<> {
public:
    void execute(NoBody, Object*) override {
        // Binds its own dispose to DONE, so the command stays registered after execute returns and
        // goes when that notification comes.
        addNotificationListener(DONE, {this, &WaitUntilDone::dispose});
    }
};

class MvcCore : public testing::Test {
protected:
    Core* core = Core::getInstance();
};

TEST_F(MvcCore, RunsTheCommandBeforeTheListenersUnlessAskedOtherwise) {
    const auto ear = make<Ear>("ear");
    ear->addNotificationListener(SCORE, {ear, &Ear::hear});
    core->addNotificationListener(SCORE, {ear, &Ear::hearSender});
    core->registerCommand<CountScore>(SCORE);

    // Sent by the mediator, which therefore arrives as the sender at the second listener.
    ear->sendNotification(SCORE, 1);
    EXPECT_EQ(ear->lastSender, ear.get());
    // The last argument puts the listeners before the command, hence "ear 2" ahead of "command 2"
    // in the log.
    core->sendNotification(SCORE, 2, nullptr, false);
    core->removeCommand(SCORE);
    core->sendNotification(SCORE, 3);

    EXPECT_EQ(*story, (Log{"command 1", "ear 1", "ear 2", "command 2", "ear 3"}));
}

TEST_F(MvcCore, ChangesToTheListenersCountFromTheNextDispatch) {
    const auto leaving = make<Ear>("leaving");
    const auto joining = make<Ear>("joining");
    // Added first, so it changes the list while the later listeners are still waiting for the same
    // notification.
    core->addNotificationListener(SCORE, [&](int score) {
        if (score != 1) return;
        core->removeNotificationListener(SCORE, {leaving, &Ear::hear});
        core->addNotificationListener(SCORE, {joining, &Ear::hear});
    });
    core->addNotificationListener(SCORE, {leaving, &Ear::hear});
    core->addNotificationListener(SCORE, {leaving, &Ear::hear});

    core->sendNotification(SCORE, 1);
    core->sendNotification(SCORE, 2);

    // The first dispatch goes through the list as it was, with both entries of "leaving" and
    // without "joining". The removal took out only one of the two equal entries, so "leaving" is
    // heard once more in the second.
    EXPECT_EQ(*story, (Log{"leaving 1", "leaving 1", "leaving 2", "joining 2"}));
}

TEST_F(MvcCore, AMediatorStopsListeningWhenItLeaves) {
    const auto kept = make<Ear>("kept");
    const auto gone = make<Ear>("gone");
    for (const auto& ear : {kept, gone})
        ear->addNotificationListener(SCORE, {ear, &Ear::hear});

    // With false the mediator leaves the core but keeps its listeners, so "kept" still hears the
    // score. Disposing of "gone" ends its listening too.
    EXPECT_EQ(core->removeMediator("kept", false).get(), kept.get());
    gone->dispose();
    core->sendNotification(SCORE, 1);
    EXPECT_EQ(*story, (Log{"kept removed", "gone removed", "kept 1"}));

    const auto successor = make<Ear>("gone");
    // Disposing again must not remove the successor, which is registered under the same name.
    gone->dispose();
    EXPECT_EQ(core->retrieveMediator("gone"), successor.get());
}

TEST_F(MvcCore, HoldsAnAdvancedCommandUntilItDisposesItself) {
    core->executeCommand<WaitUntilDone>();
    core->executeCommand<WaitUntilDone>();
    // Held weakly, so the test does not keep the command alive and can see it vanish after DONE.
    // The names are numbered from 0 in order of execution.
    const Weak<IMediator> second = core->retrieveMediator("AdvancedCommand1");
    EXPECT_TRUE(core->hasMediator("AdvancedCommand0"));
    EXPECT_TRUE(second);

    core->sendNotification(DONE);
    EXPECT_FALSE(core->hasMediator("AdvancedCommand0"));
    EXPECT_FALSE(second);
}

TEST_F(MvcCore, SettlesOnceTheOutermostCommandOrNotificationHasReturned) {
    core->registerCommand<CountScore>(SCORE);
    core->addNotificationListener(SCORE, [&](int score) {
        // Sends a second score from inside the first, which must not settle on its own.
        if (score == 1) core->sendNotification(SCORE, 2);
    });
    core->addNotificationListener(DONE, [] { throw std::runtime_error("dropped"); });
    core->onSettled.add([&] { story->push_back(core->isBusy() ? "busy" : "settled"); });

    core->sendNotification(SCORE, 1);
    core->executeCommand<CountScore>(3);
    // The exception reaches the sender, yet the core still settles, which gives the last "settled"
    // in the log.
    EXPECT_THROW(core->sendNotification(DONE), std::runtime_error);
    EXPECT_EQ(*story,
              (Log{"command 1", "command 2", "settled", "command 3", "settled", "settled"}));
}

TEST_F(MvcCore, ExistsOnceAtATime) {
    // The fixture already holds a core, so making a second one is refused.
    EXPECT_THROW(make<Core>(), std::logic_error);
    make<Ear>("ear");
    core->dispose();
    EXPECT_FALSE(Core::getInstance()->hasMediator("ear"));
    EXPECT_TRUE(story->empty());
}

struct Slow final : StartupProxy {
    static constexpr std::string_view NAME = "Slow";
    Slow() : StartupProxy(NAME) {}
    void init() override {}
};

struct Quick final : StartupProxy {
    static constexpr std::string_view NAME = "Quick";
    Quick() : StartupProxy(NAME) {}
    // Proceeds within init, so the manager moves on to the next proxy during the same call to
    // start.
    void init() override { proceed(); }
};

TEST_F(MvcCore, StartsEachProxyWhenTheOneBeforeProceeds) {
    // A proxy that no manager has started has nothing to proceed to.
    EXPECT_THROW(make<Slow>()->proceed(), std::logic_error);
    // Bodies arrive here as JSON text: null when there is none, and a string with its quotes.
    core->onNotification.add([](std::string_view name, std::string_view body) {
        story->push_back(std::string(name) + " " + std::string(body));
    });
    const auto manager = make<StartupManager>();
    manager->setStartUpList({ProxyClass::of<Quick>(), ProxyClass::of<Slow>()});

    manager->start();
    // Quick has proceeded and is named in the second PROXY_READY. Slow has not, so the log stops
    // short of STARTUP_COMPLETE.
    EXPECT_EQ(*story,
              (Log{"PROXY_READY null", "startupmanagerLoadingInfo null", "PROXY_READY \"Quick\""}));
    EXPECT_THROW(manager->start(), std::logic_error);

    story->clear();
    // Lets the waiting proxy go on by hand. It is the last in the list, so startup completes.
    dynamic_cast<Slow&>(*core->retrieveProxy("Slow")).proceed();
    EXPECT_EQ(*story, (Log{"startupmanagerLoadingInfo null", "STARTUP_COMPLETE null"}));
}

}  // namespace
}  // namespace framework
