#include "game/controller/PaymentServerErrorCommand.h"

#include "game/model/Localize.h"

#include <fmt/format.h>

namespace game {

void PaymentServerErrorCommand::execute(framework::NoBody, Object*) {
    const std::string title = Localize::apply("payment_error", true);
    const std::string text = Localize::apply("info_payment_error", true);
    fmt::print(stderr, "{}: {}\n", title, text);
}

}  // namespace game
