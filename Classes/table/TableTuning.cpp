/*
 * Loads groups of motion numbers from packaged JSON text. On first use getInstance() reads the
 * file and passes the text to the constructor, where readNumbers() writes through pointers
 * straight into the fields of the object being built.
 */
#include "TableTuning.h"

#include <json/json.h>

#include <initializer_list>
#include <utility>

#include "DataFiles.h"
#include "JsonRead.h"
#include "ValueConversion.h"
#include "base/Log.h"

namespace {

// Reads the listed number members of a JSON object text into their fields; anything missing or
// of another kind leaves the field at 0.
void readNumbers(const std::string& text, const char* path,
                 std::initializer_list<std::pair<const char*, float*>> fields) {
    Json::Value root;
    // Returning here leaves the fields at the 0 of their in-class initialisers.
    if (!dataControl::readJson(text, &root, path) || !root.isObject()) return;
    for (const auto& field : fields) {
        // find() takes a begin and end pointer, so the key's length is measured without its
        // terminator. isDouble() also accepts integers: 5 reads as 5.0.
        const Json::Value* v = root.find(field.first, field.first + std::char_traits<char>::length(field.first));
        *field.second = v && v->isDouble() ? dataControl::clampToFloat(v->asDouble()) : 0.0f;
    }
}

std::string readTuningFile(const char* path) {
    std::string text = dataControl::readDataFile(path);
    if (text.empty()) ENGINE_LOGE("file [%s] is not exist!", path);
    return text;
}

}  // namespace

Shake::Shake(const std::string& jsonText) { readNumbers(jsonText, file, {{"time", &time}, {"range", &range}}); }

Shake* Shake::getInstance() {
    static Shake instance(readTuningFile(file));
    return &instance;
}

PokerExercise::PokerExercise(const std::string& jsonText) {
    readNumbers(
        jsonText, file,
        {{"height", &height}, {"time", &time}, {"freezeTime", &freezeTime}, {"landlordPokerTime", &landlordPokerTime}});
}

PokerExercise* PokerExercise::getInstance() {
    static PokerExercise instance(readTuningFile(file));
    return &instance;
}
