/*
 * Keeps the reports of purchases in one pending set, mirrors that set to local storage and posts
 * each report to the payment server. A new report passes through `init`, `savePendingRequests` and
 * `writePendingRequests`, and a write that works triggers its first send; a restored one sends
 * straight away. From then on a timer repeats the send until `onResponse` marks the report as
 * answered and `settle` may drop it. The per-run `pending` record is shared by all of them, and
 * `startUp` must run before anything is loaded or saved.
 */
#include "game/model/DuvantaPayment.h"

#include "game/Globals.h"
#include "game/controller/PaymentServerErrorCommand.h"
#include "game/model/AppSettingsProxy.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/ProductsProxy.h"
#include "platform/base/Complain.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Request.h"
#include "platform/runtime/System.h"
#include "platform/runtime/Timer.h"
#include "platform/services/DeviceId.h"
#include "platform/services/Store.h"

#include <nettle/md5.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr const char* PATH = "/mobile/mobilepay.php";
constexpr int MOST_SENDS = 50;
constexpr double RESEND_DELAY_MS = 30000;
constexpr std::size_t RECEIPT_ID_LENGTH = 16;
/// Bytes that one more report is expected to take in the stored list, at the least. A store's
/// purchase message is a few hundred bytes, which the report's text then quotes.
constexpr std::size_t ROOM_FOR_A_REPORT = 2048;

// `reports` owns the reports through its Refs. `onTheDisk` changes only after a load or a write
// that worked, so it can still name an order whose report has already left `reports`.
struct Pending {
    std::vector<Ref<DuvantaPayment>> reports;
    bool startedUp = false;
    bool unsaved = false;             // the last save failed, so the file lacks some of them
    std::set<std::string> onTheDisk;  // the orders in the file, as last read or written
};
runtime::PerRun<Pending> pending;

std::string drawReceiptId() {
    // Not the game's seeded source: the server keeps one order for each id, so two games that
    // drew alike must still send two.
    return services::randomText(RECEIPT_ID_LENGTH, "abcdefghijklmnopqrstuvwxyz1234567890");
}

// The digest covers the secret and then these seven values, joined in this order with nothing
// between them, so the list must not be sorted or extended on its own. `at` throws for a missing
// name: all seven must be filled in first.
std::string signatureOf(const DuvantaPayment::Fields& fields) {
    std::string text = AppSettingsProxy::settings().paymentSecret;
    for (const char* name : {"user", "game", "land", "server", "payart", "packid", "receipt_id"}) {
        text += fields.at(name);
    }
    md5_ctx context{};
    md5_init(&context);
    md5_update(&context, text.size(), toBytes(text).data());
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&context, digest.size(), digest.data());
    // The format applies to each byte, so 0x0a and 0xff become "0aff"; without the padding the
    // text could fall short of 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::set<std::string> ordersOf(const std::vector<DuvantaPayment::Fields>& reports) {
    std::set<std::string> orders;
    for (const DuvantaPayment::Fields& report : reports) {
        if (const auto purchase = DuvantaPayment::purchaseOf(report))
            orders.insert(purchase->transactionId);
    }
    return orders;
}

/// Whether the progression on the disk credits the report's purchase, so that the report may go.
bool isCredited(const DuvantaPayment& report) {
    const auto purchase = DuvantaPayment::purchaseOf(report.exportData());
    // One that names no order cannot be matched at the next start either.
    if (!purchase || !PlayerInfoProxy::instance()) return true;
    return PlayerInfoProxy::instance()->keepsPurchase(purchase->transactionId);
}

}  // namespace

void DuvantaPayment::writePendingRequests() {
    const auto reports = exportPendingRequests();
    pending->unsaved =
        !LocalStorageProxy::instance()->saveData(LocalStorageProxy::TYPE_PAYMENT, reports);
    // After a failed write no `_kept` flag changes, so new reports stay unsent, and
    // `loadPendingRequests` sees `unsaved` and does not replace the set from the file.
    if (pending->unsaved) return;
    pending->onTheDisk = ordersOf(reports);
    // Walks a copy of the Refs, which stays valid even if the set changes during a send.
    for (const Ref<DuvantaPayment>& report : std::vector{pending->reports}) {
        // The exchange yields the old flag, so only reports that this write stored for the first
        // time are sent here; repeats are left to their timers.
        if (!std::exchange(report->_kept, true)) report->send();
    }
    // Now the next start can credit them: the store may let go of their sales.
    if (ProductsProxy* products = ProductsProxy::instance()) products->finishKept();
}

void DuvantaPayment::init(const services::Purchase& purchase) {
    Fields fields{{"user", "1"},
                  {"game", "83"},
                  {"land", runtime::facts().language},
                  {"server", "1"},
                  {"payart", Globals::isIOS() ? "64" : "71"},
                  {"packid", purchase.productId},
                  {"receipt_id", drawReceiptId()},
                  {"request", writeJson({{"json", purchase.originalMessage},
                                         {"developerPayload", purchase.developerPayload},
                                         {"signature", purchase.signature}})}};
    // Comes after the other fields because it reads them. The random `receipt_id` is stored with
    // the hash, so every resend, even in a later run, carries the same id and signature.
    fields["hash"] = signatureOf(fields);
    _fields = std::move(fields);
    pending->reports.emplace_back(this);
    // The sale has taken the file's room for it (`reserveRoomForAnother`).
    LocalStorageProxy::instance()->spendRoom(LocalStorageProxy::TYPE_PAYMENT);
    savePendingRequests();
}

// The stored fields are used as they are, without signing again. The count starts at 0, so the
// report has its full number of sends in this run.
void DuvantaPayment::restore(Fields data) {
    _fields = std::move(data);
    _sendCount = 0;
    _kept = true;
    pending->reports.emplace_back(this);
    send();
}

void DuvantaPayment::send() {
    // The call after the 50th send starts no new timer, which ends the chain 50 * 30 s = 25
    // minutes after the first send. The report stays in the pending set.
    if (_sendCount == MOST_SENDS) {
        framework::Core::getInstance()->executeCommand<PaymentServerErrorCommand>();
        return;
    }
    // Drops the previous timer and the request still under way, so one report has at most one of
    // each.
    dispose();
    ++_sendCount;
    // Set before the host is checked, so a report that is held back also counts its attempts and
    // ends in the error command.
    _timer = runtime::Timer::after(RESEND_DELAY_MS, {this, &DuvantaPayment::send});

    const AppSettings& settings = AppSettingsProxy::settings();
    if (settings.isPaymentHostSafe()) {
        _request =
            runtime::Request::post(settings.paymentHost + PATH, {_fields.begin(), _fields.end()},
                                   {this, &DuvantaPayment::onResponse});
    } else if (_sendCount == 1) {
        complain("A payment report is held back: its host is neither https nor local.\n");
    }
}

void DuvantaPayment::onResponse(runtime::Response& response) {
    // A failed answer needs no handling here, as the running timer sends again.
    if (!response.ok()) return;
    dispose();
    _answered = true;
    // Must stay last: it may remove the set's reference to this very report.
    settle();
}

void DuvantaPayment::settle() {
    const auto settled = [](const DuvantaPayment* report) {
        return report->_answered && isCredited(*report);
    };
    // Looks at all reports, so one call also releases those answered earlier whose progression has
    // been saved since. The file is rewritten only if something was removed.
    if (std::erase_if(pending->reports, settled) > 0) savePendingRequests();
}

void DuvantaPayment::dispose() {
    // Holds the report until the end of the call, in case the timer or the request has the last
    // reference to it. Both members are cleared before they are stopped, so a nested call finds
    // nothing left to do.
    const Ref<DuvantaPayment> self{this};
    if (_timer) std::exchange(_timer, nullptr)->stop();
    if (_request) std::exchange(_request, nullptr)->abort();
}

std::vector<DuvantaPayment::Fields> DuvantaPayment::exportPendingRequests() {
    std::vector<Fields> list;
    list.reserve(pending->reports.size());
    for (const DuvantaPayment* report : pending->reports)
        list.push_back(report->exportData());
    return list;
}

void DuvantaPayment::importPendingRequests(const std::vector<Fields>& list) {
    resetPendingRequests();
    for (const Fields& fields : list)
        make<DuvantaPayment>()->restore(fields);
}

void DuvantaPayment::resetPendingRequests() {
    // The set is emptied first, while the exchanged list keeps the reports alive until the loop is
    // through.
    for (DuvantaPayment* report : std::exchange(pending->reports, {}))
        report->dispose();
}

void DuvantaPayment::startUp() {
    pending->startedUp = true;
    loadPendingRequests();
}

void DuvantaPayment::savePendingRequests() {
    if (!pending->startedUp) return;
    LocalStorageProxy::instance()->saveSoon(LocalStorageProxy::TYPE_PAYMENT,
                                            &DuvantaPayment::writePendingRequests);
}

// Assumes that the next report is as long as the longest one so far, but at least 2048. A list of
// 5000 characters whose longest report has 1500 gives 5000 + 1 + 2048 = 7049; with a longest of
// 3000 it gives 8001.
std::size_t DuvantaPayment::textLengthWithAnother() {
    const nlohmann::json reports = exportPendingRequests();
    std::size_t largest = ROOM_FOR_A_REPORT;
    for (const nlohmann::json& report : reports)
        largest = std::max(largest, writeJson(report).size());
    return writeJson(reports).size() + 1 + largest;  // 1 for the comma
}

bool DuvantaPayment::hasRoomForAnother() {
    return textLengthWithAnother() <= SaveCipher::LONGEST_TEXT;
}

bool DuvantaPayment::reserveRoomForAnother() {
    // Until the stored reports have been imported, the length worked out from memory could be too
    // small.
    if (!pending->startedUp) return false;
    return LocalStorageProxy::instance()->reserve(LocalStorageProxy::TYPE_PAYMENT,
                                                  textLengthWithAnother());
}

bool DuvantaPayment::awaitsTheDisk(const std::set<std::string>& orders) {
    return std::ranges::any_of(pending->reports, [&](const DuvantaPayment* report) {
        if (report->_kept) return false;
        const auto purchase = purchaseOf(report->exportData());
        return purchase && orders.contains(purchase->transactionId);
    });
}

// Reverses what `init` packed: "request" is JSON whose "json" member is itself JSON text, hence
// the two parses. The product comes from "packid", not from the message, and a quantity that is no
// whole number counts as 1.
std::optional<services::Purchase> DuvantaPayment::purchaseOf(const Fields& report) {
    try {
        const auto request = report.find("request");
        const auto product = report.find("packid");
        if (request == report.end() || product == report.end()) return std::nullopt;
        const nlohmann::json quoted = parseJson(request->second, "the request");
        const nlohmann::json message = parseJson(JsonView{quoted}["json"].text(), "its message");
        const JsonView order{message};
        if (order["orderId"].text().empty()) return std::nullopt;
        return services::Purchase{
            .productId = product->second,
            .quantity = order["quantity"].isWhole() ? order["quantity"].whole() : 1,
            .transactionId = order["orderId"].text(),
            .transactionReceipt = order["purchaseToken"].text(),
            .signature = JsonView{quoted}["signature"].text(),
            .transactionDate = static_cast<std::int64_t>(order["purchaseTime"].number()),
            .originalMessage = JsonView{quoted}["json"].text(),
            .developerPayload = JsonView{quoted}["developerPayload"].text()};
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::vector<services::Purchase> DuvantaPayment::pendingPurchases() {
    std::vector<services::Purchase> purchases;
    for (const DuvantaPayment* report : pending->reports) {
        if (auto purchase = purchaseOf(report->exportData())) purchases.push_back(*purchase);
    }
    return purchases;
}

std::set<std::string> DuvantaPayment::reportedTransactions() {
    std::set<std::string> orders = ordersOf(exportPendingRequests());
    // With A pending and A and B in the file the result is A and B: a settled order stays listed
    // until a write without it has worked.
    orders.insert(pending->onTheDisk.begin(), pending->onTheDisk.end());
    return orders;
}

bool DuvantaPayment::accountsFor(const std::string& order) {
    return reportedTransactions().contains(order);
}

bool DuvantaPayment::keeps(const std::string& order) {
    return pending->onTheDisk.contains(order);
}

void DuvantaPayment::loadPendingRequests() {
    if (!pending->startedUp) return;
    if (pending->unsaved) {
        // The file lacks some of them: the set in memory is the truth, and what is not on the
        // disk yet waits for it.
        for (const Ref<DuvantaPayment>& report : std::vector{pending->reports}) {
            // Gives reports that had used up their sends a fresh count.
            report->_sendCount = 0;
            if (report->_kept && !report->_answered) report->send();
        }
        return;
    }

    std::vector<Fields> list;
    const auto stored = LocalStorageProxy::instance()->loadData(LocalStorageProxy::TYPE_PAYMENT);
    for (const JsonView report : (stored ? JsonView{*stored} : JsonView{}).items()) {
        Fields& fields = list.emplace_back();
        for (const auto& [name, value] : report.members())
            fields[name] = value.text();
    }
    pending->onTheDisk = ordersOf(list);
    importPendingRequests(list);
}

}  // namespace game
