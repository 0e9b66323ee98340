#include "cli/batch_options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/export_format.h"
#include "core/program_info.h"
#include "core/parse_number.h"

namespace qv::batch {
namespace {

// The --format words in export list order.
std::vector<std::string> FormatNames() {
    std::vector<std::string> names;
    for (int index = 0; index < ExportFormatCount; ++index) names.emplace_back(ExportFormatName(index));
    return names;
}

// "a, b, ... or z".
std::string WordList(const std::vector<std::string>& words) {
    std::string list;
    for (std::size_t n = 0; n < words.size(); ++n) {
        if (n > 0) list += n + 1 == words.size() ? " or " : ", ";
        list += words[n];
    }
    return list;
}

std::string WeightCheck(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0) return "expected PN=W, got " + text;
    double weight;
    if (!ReadWholeNumber(text.substr(equals + 1), '.', weight)) return "the weight of " + text.substr(0, equals) + " is not a number";
    return {};
}

void Describe(CLI::App& app, BatchOptions& o, std::vector<std::string>& weights, std::string& sourceUnits,
              std::string& targetUnits, std::string& convert, std::string& method) {
    const auto units = CLI::IsMember({"english", "metric"});
    app.add_option("-s,--source", o.Sources, "a source coordinate file; repeat for more files, loaded in the order given");
    app.add_option("-t,--target", o.Targets, "a target coordinate file; repeatable");
    app.add_option("--source-units", sourceUnits, "english or metric (default english)")->check(units);
    app.add_option("--target-units", targetUnits, "english or metric (default english)")->check(units);
    app.add_option("--convert-units", convert, "unit discrepancies: never convert (default) or always convert")
        ->check(CLI::IsMember({"never", "always"}));
    app.add_flag("--input-order", o.InputOrder, "keep points in input order (default: sorted by point number)");
    app.add_option("--discard-prefixes", o.DiscardPrefixes, "prefixes to discard, as in \"A, B\"");
    app.add_flag("--list-points", o.ListPoints, "print the loaded points of both systems and exit");
    app.add_option("-m,--method", method, "the transformation: 4 or 6")->check(CLI::IsMember({"4", "6"}));
    app.add_option("--disable", o.Disable, "disable the common control point PN; repeatable");
    app.add_option("--weight", weights, "give control point PN the weight W (PN=W); repeatable")->check(WeightCheck);
    app.add_flag("--transform-control", o.TransformControl, "transform the enabled control points too");
    app.add_option("--hdec", o.HDecimals, "horizontal report decimals, 1 to 4")->check(CLI::Range(1, 4));
    app.add_option("--vdec", o.VDecimals, "vertical report decimals, 1 to 4")->check(CLI::Range(1, 4));
    app.add_option("--settings", o.SettingsFile, "read options and header texts from a settings file");
    app.add_option("--report", o.Report, "write the report to FILE, '-' for standard output (default '-')");
    app.add_flag("--append", o.Append, "append the report to an existing report file");
    app.add_flag("--no-report", o.NoReport, "write no report");
    app.add_option("--export", o.Export, "write the transformed points to FILE");
    app.add_option("--format", o.Format, WordList(FormatNames()))->check(CLI::IsMember(FormatNames()));
    app.add_option("--export-decimals", o.ExportDecimals, "fixed export decimals, 0 to 9")->check(CLI::Range(0, 9));
    app.add_flag("--include-control", o.IncludeControl, "include the enabled control points in the export");
    app.set_version_flag("--version", std::string(ProgramName) + "-batch " + ProgramVersion);
}

void ApplyTexts(BatchOptions& o, const std::vector<std::string>& weights, const std::string& sourceUnits,
                const std::string& targetUnits, const std::string& convert, const std::string& method) {
    if (!sourceUnits.empty()) o.SourceEnglish = sourceUnits == "english";
    if (!targetUnits.empty()) o.TargetEnglish = targetUnits == "english";
    if (!convert.empty()) o.ConvertUnits = convert == "always";
    if (!method.empty()) o.Method = method == "4" ? 4 : 6;
    for (const std::string& w : weights) {
        const auto equals = w.find('=');
        o.Weights.emplace_back(w.substr(0, equals), w.substr(equals + 1));
    }
}

}  // namespace

int UsageError(std::ostream& errors, const std::string& message) {
    errors << "quorvel-batch: " << message << "\n"
           << "Usage: quorvel-batch --source FILE... --target FILE... [options]\n"
           << "Run 'quorvel-batch --help' for the options.\n";
    return 2;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    CLI::App app("Carries survey points from a source into a target plane coordinate system.", "quorvel-batch");
    std::vector<std::string> weights;
    std::string sourceUnits, targetUnits, convert, method;
    Describe(app, parsed.Options, weights, sourceUnits, targetUnits, convert, method);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        parsed.ExitStatus = 0;
        return parsed;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << "\n";
        parsed.ExitStatus = 0;
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.ExitStatus = UsageError(std::cerr, error.what());
        return parsed;
    }
    ApplyTexts(parsed.Options, weights, sourceUnits, targetUnits, convert, method);
    const BatchOptions& o = parsed.Options;
    if (o.Sources.empty() || o.Targets.empty())
        parsed.ExitStatus = UsageError(std::cerr, "--source and --target are required");
    else if (!o.ListPoints && o.Method == 0)
        parsed.ExitStatus = UsageError(std::cerr, "--method is required");
    return parsed;
}

}  // namespace qv::batch
