#include "cli/batch_interaction.h"

#include <ostream>

#include "core/app_state.h"
#include "report/transform_button.h"

namespace qv::batch {

BatchInteraction::BatchInteraction(const AppState& state, bool convertUnits, std::ostream& errors)
    : state_(state), convertUnits_(convertUnits), errors_(errors) {}

void BatchInteraction::Tell(const std::string& message) {
    errors_ << message << '\n';
}

void BatchInteraction::ShowError(const std::string& message) {
    Tell(message);
    failed_ = true;
}

UnitAnswer BatchInteraction::AskUnits(const std::string&) {
    if (convertUnits_) return UnitAnswer::Yes;
    const char* system = state_.CurrentUnits ? "English" : "Metric";
    Tell(std::string("Warning: the elevations in ") + state_.LoadFileName + " may not match the specified " + system +
         " units; read as is.");
    return UnitAnswer::No;
}

std::optional<std::string> BatchInteraction::AskPrefixes(const std::string&, const std::vector<std::string>&) {
    return std::nullopt;  // keep the prefixes to discard that the command line gave
}

FileKind BatchInteraction::AskFileKind(const std::string&) {
    return FileKind::Skip;
}

void BatchInteraction::ShowReport(const std::string&) {}

void BatchInteraction::RunTransformationDialog(AppState& state) {
    PressTransform(state, *this);
}

}  // namespace qv::batch
