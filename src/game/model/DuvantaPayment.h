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
///
/// A report is sent only once it is on the disk, so that the server never holds an order that the
/// next start cannot account for; and an answered report stays in the set, and in its file, until
/// the progression that credits its purchase is on the disk too, so that the next start can still
/// credit it.
class DuvantaPayment final : public virtual Object {
public:
    using Fields = std::map<std::string, std::string>;

    /// Joins the pending set and is written; sends once the write has worked.
    void init(const services::Purchase& purchase);
    /// For a report that was read from the disk: joins the pending set and sends at once.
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
    /// Takes room on the disk for the list with one more report (`LocalStorageProxy::reserve`).
    static bool reserveRoomForAnother();
    /// Whether a report of one of these orders waits for a write that has not worked yet. The
    /// progression that credits it must wait for that write.
    static bool awaitsTheDisk(const std::set<std::string>& orders);
    /// Lets go of the answered reports whose purchases the progression on the disk now credits.
    static void settle();

    /// The purchase that a report accounts for, as far as its request tells it: the store's own
    /// message names the order. Nothing when it does not.
    static std::optional<services::Purchase> purchaseOf(const Fields& report);
    /// The purchases of the pending reports that can be told.
    static std::vector<services::Purchase> pendingPurchases();
    /// The orders of every report that is pending, or may still be on the disk. The progression
    /// keeps their purchases, or the next start would credit them again.
    static std::set<std::string> reportedTransactions();
    /// Whether a report of that order is pending or may still be on the disk.
    static bool accountsFor(const std::string& order);
    /// Whether the file holds a report of that order, as last read or written.
    static bool keeps(const std::string& order);

private:
    static void writePendingRequests();
    static std::size_t textLengthWithAnother();
    void send();
    void onResponse(runtime::Response& response);

    Fields _fields;
    Ref<runtime::Request> _request;
    Ref<runtime::Timer> _timer;
    int _sendCount = 0;
    bool _kept = false;      // in the file, as last written or read
    bool _answered = false;  // by the server; no more sends
};

}  // namespace game
