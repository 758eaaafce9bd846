/*
 * Copies new journal entries into the trace by remembering, for each partner name, how many have
 * been written already.
 */
#include "apps/play/PartnerTrace.h"

#include <vector>

#include "platform/engine/core/Trace.h"
#include "platform/partners/AdvertisingId.h"
#include "platform/partners/Attribution.h"
#include "platform/partners/Facebook.h"
#include "platform/partners/Firebase.h"
#include "platform/partners/GameAnalytics.h"
#include "platform/partners/Mediation.h"
#include "platform/partners/PurchasePlugin.h"
#include "platform/partners/Usercentrics.h"

namespace play {

void PartnerTrace::Check() {
    using namespace engine::partners;
    using Journal = const std::vector<std::string>& (*)();
    // The table's order is the order in which partners are traced within one call, whatever order
    // their entries were made in across partners.
    static const std::pair<const char*, Journal> journals[] = {
        {"usercentrics", &Usercentrics::journal},   {"facebook", &Facebook::journal},
        {"gameanalytics", &GameAnalytics::journal}, {"firebase", &Firebase::journal},
        {"attribution", &Attribution::journal},     {"mediation", &Mediation::journal},
        {"purchase", &PurchasePlugin::journal},     {"advertisingid", &AdvertisingId::journal},
    };
    for (const auto& [name, journal] : journals) {
        const std::vector<std::string>& entries = journal();
        // A name seen for the first time starts at 0, so the first call writes the entries already
        // in its journal. With 3 written and 5 present, entries 3 and 4 follow.
        std::size_t& written = written_[name];
        if (written > entries.size()) written = 0;  // the journal was reset
        for (; written < entries.size(); ++written)
            engine::Trace::Write(std::string("partner ") + name + ": " + entries[written]);
    }
}

}  // namespace play
