/*
 * Reads banner letters from the "letters" array of a JSON file and picks one by seed and minute,
 * rendered as an ordered JSON object in which empty fields are left out.
 */
#include "letter_box.h"

#include "random_walk.h"

#include <fstream>
#include <stdexcept>

void LetterBox::load(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    try {
        // A JSON error, a missing "letters" or "id", or a field of the wrong type is rethrown as
        // runtime_error prefixed with the path; letters read before the error stay in the list.
        const auto doc = nlohmann::json::parse(in);
        for (const auto &item : doc.at("letters")) {
            Letter letter;
            letter.id = item.at("id").get<std::int64_t>();
            letter.name = item.value("name", std::string());
            letter.description = item.value("description", std::string());
            letter.link = item.value("link", std::string());
            letter.hasImage = item.value("image", false);
            letter.createdAt = item.value("createdAt", std::string());
            _letters.push_back(std::move(letter));
        }
    } catch (const nlohmann::json::exception &e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

nlohmann::ordered_json LetterBox::pick(std::uint64_t seed, std::int64_t minute, const std::string &imageBase) const
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    if (_letters.empty())
        return body;
    // The index depends only on seed and minute, so every call within one minute picks the same
    // letter; the empty check above keeps the modulo from dividing by zero.
    const auto &letter = _letters[walkhash::mix(seed ^ walkhash::mix(static_cast<std::uint64_t>(minute))) % _letters.size()];
    body["id"] = letter.id;
    if (!letter.name.empty())
        body["name"] = letter.name;
    if (!letter.description.empty())
        body["description"] = letter.description;
    if (!letter.link.empty())
        body["link"] = letter.link;
    // For example, id 7 gives imageBase followed by "/images/letters/7.png".
    if (letter.hasImage)
        body["image"] = imageBase + "/images/letters/" + std::to_string(letter.id) + ".png";
    body["isActive"] = true;
    if (!letter.createdAt.empty())
        body["createdAt"] = letter.createdAt;
    return body;
}
