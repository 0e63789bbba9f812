#pragma once

#include "platform/base/Ref.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace runtime {
class Request;
class Timer;
struct Response;
}  // namespace runtime
namespace services {
struct Purchase;
}

namespace game {

/// The signed report of one purchase to the payment server. It sends itself every 30 s until it is
/// answered, and after 50 sends tells the player. The pending set owns it meanwhile.
class DuvantaPayment final : public virtual Object {
public:
    using Fields = std::map<std::string, std::string>;

    /// Both join the pending set and send at once.
    void init(const services::Purchase& purchase);
    void restore(Fields data);

    const Fields& exportData() const { return _fields; }
    /// Stops sending.
    void dispose();

    static std::vector<Fields> exportPendingRequests();
    /// Replaces the pending set, and sends each report.
    static void importPendingRequests(const std::vector<Fields>& list = {});
    static void resetPendingRequests();

    /// Imports the stored reports. The start-up does this once the settings are known.
    static void startUp();
    /// For going to the background and coming back. Before `startUp` both do nothing, so that the
    /// last run's reports are not overwritten unread.
    static void savePendingRequests();
    static void loadPendingRequests();
    /// Whether the stored list would still hold one more report. A purchase whose report could
    /// not be kept must not be made.
    static bool hasRoomForAnother();
    /// Writes the pending reports now, and says whether they are on the disk. A failure is the
    /// caller's to tell: the shop asks this before each sale.
    static bool keepPendingRequests();

    /// The purchase that a report accounts for, as far as its request tells it: the store's own
    /// message names the order. Nothing when it does not.
    static std::optional<services::Purchase> purchaseOf(const Fields& report);
    /// The purchases of the pending reports that can be told.
    static std::vector<services::Purchase> pendingPurchases();
    /// The orders of every report that is pending, or may still be on the disk. The progression
    /// keeps their purchases, or the next start would credit them again.
    static std::set<std::string> reportedTransactions();

private:
    void send();
    void onResponse(runtime::Response& response);

    Fields _fields;
    Ref<runtime::Request> _request;
    Ref<runtime::Timer> _timer;
    int _sendCount = 0;
};

}  // namespace game
