/*
 * Builds the text of messages without printing it: WarningMessage goes through PlaceMessage, so
 * both put the place the same way, and Report writes one finished text with its line end.
 */
#include "messages/Messages.h"

std::string ProgramMessage(std::string_view what) {
    return "tintora-cli: " + std::string(what);
}

std::string PlaceMessage(std::string_view place, std::string_view what) {
    return std::string(place) + ": " + std::string(what);
}

std::string WarningMessage(std::string_view place, std::string_view what) {
    return PlaceMessage(place, "warning: " + std::string(what));
}

std::string LinePlace(std::string_view file, long line) {
    return std::string(file) + ":" + std::to_string(line);
}

void Report(std::FILE* err, const std::string& message) {
    std::fprintf(err, "%s\n", message.c_str());
}
