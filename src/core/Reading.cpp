/*
 * Builds a Reading from a person's input and a sign by turning the sign's table rows and its
 * element's constitution into Qt strings. It also defines the table that names each reading text
 * and reaches it where the reading holds it. Each ReadingTextField entry carries two accessors
 * generated from a chain of member pointers, so code that holds only a ReadingText can read or
 * write the matching string. The entries' order is checked at compile time against ReadingText,
 * since readingTextField indexes the array by enum value.
 */
#include "core/Reading.h"

#include "core/ElementConstitutions.h"
#include "core/SignProfiles.h"

namespace {

// This is a left fold of .* over the member pointers: with Path = Constitution, &C::excess,
// &E::effects it yields reading.constitution.excess.effects, returned by reference.
template <auto... Path> const QString& textAt(const Reading& reading)
{
    return (reading.*....*Path);
}

// Follows the same path as textAt but gives a writable reference, which becomes the entry's in
// accessor.
template <auto... Path> QString& fieldAt(Reading& reading)
{
    return (reading.*....*Path);
}

// Each distinct Path instantiates its own textAt and fieldAt, and their addresses become the
// entry's of and in pointers; all of it is constant, so the whole table can be built at compile
// time.
template <auto... Path> constexpr ReadingTextField field(ReadingText text, const char* name, const char* caption)
{
    return {text, name, caption, &textAt<Path...>, &fieldAt<Path...>};
}

using P = Reading::Profile;
using H = Reading::Health;
using C = Reading::Constitution;
using F = Reading::Fitness;
using E = ElementState;
using T = ReadingText;
// These four pointers to the reading's groups are the first step of every path in the table below.
constexpr auto Profile = &Reading::profile;
constexpr auto Health = &Reading::health;
constexpr auto Constitution = &Reading::constitution;
constexpr auto Fitness = &Reading::fitness;

// Entry i must be for ReadingText(i); a single swapped pair of rows returns false and stops the
// build through the static_assert.
constexpr bool inTextOrder(const std::array<ReadingTextField, ReadingTextCount>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].text != ReadingText(i))
            return false;
    }
    return true;
}

// Table texts are narrow strings read as Latin-1, one byte per character.
QString text(const char* value)
{
    return QString::fromLatin1(value);
}

// The braces fill ElementState by position, so the four texts must come in the order of its
// members.
ElementState stateOf(const ElementStateTexts& state)
{
    return {text(state.effects), text(state.itemToTake), text(state.itemToAvoid), text(state.remedy)};
}

} // namespace

// A null caption marks a text the report heads in its own way; name is the key that tools and
// tests use; readingTextField(ReadingText::BodyParts) reads entry 10 because BodyParts is the
// eleventh enumerator.
constexpr std::array<ReadingTextField, ReadingTextCount> ReadingTextFields {{
    field<Profile, &P::element>(T::Element, "element", "Element"),
    field<Profile, &P::luckyNumber>(T::LuckyNumber, "luckyNumber", "Lucky Number"),
    field<Profile, &P::luckyColor>(T::LuckyColor, "luckyColor", "Lucky Color"),
    field<Profile, &P::luckyDay>(T::LuckyDay, "luckyDay", "Lucky Day"),
    field<Profile, &P::compatibility>(T::Compatibility, "compatibility", "Compatibility"),
    field<Profile, &P::birthStone>(T::BirthStone, "birthStone", "Birth Stone"),
    field<Profile, &P::quality>(T::Quality, "quality", "Quality"),
    field<Profile, &P::famousPeople>(T::FamousPeople, "famousPeople", "Famous Personalities born under this sign"),
    field<Profile, &P::positiveTraits>(T::PositiveTraits, "positiveTraits", "Positive Traits"),
    field<Profile, &P::negativeTraits>(T::NegativeTraits, "negativeTraits", "Negative Traits"),
    field<Health, &H::bodyParts>(T::BodyParts, "bodyParts", "Body Part Ruled By Sun Sign"),
    field<Health, &H::problems>(T::HealthProblems, "healthProblems", "Health Problems"),
    field<Health, &H::requiredDiet>(T::RequiredDiet, "requiredDiet", "Required Diet"),
    field<Health, &H::dietToAvoid>(T::DietToAvoid, "dietToAvoid", "Diet to Avoid"),
    field<Health, &H::dietAdvice>(T::DietAdvice, "dietAdvice", "Diet Advice"),
    field<Constitution, &C::description>(T::Constitution, "constitution", nullptr),
    field<Constitution, &C::excess, &E::effects>(T::ExcessEffects, "excessEffects", nullptr),
    field<Constitution, &C::excess, &E::itemsToTake>(T::ExcessItemsToTake, "excessItemsToTake", "Items to be taken"),
    field<Constitution, &C::excess, &E::itemsToAvoid>(T::ExcessItemsToAvoid, "excessItemsToAvoid", "Items to Avoid"),
    field<Constitution, &C::excess, &E::remedy>(T::ExcessRemedy, "excessRemedy", "Remedy"),
    field<Constitution, &C::low, &E::effects>(T::LowEffects, "lowEffects", nullptr),
    field<Constitution, &C::low, &E::itemsToTake>(T::LowItemsToTake, "lowItemsToTake", "Items to be taken"),
    field<Constitution, &C::low, &E::itemsToAvoid>(T::LowItemsToAvoid, "lowItemsToAvoid", "Items to Avoid"),
    field<Constitution, &C::low, &E::remedy>(T::LowRemedy, "lowRemedy", "Remedy"),
    field<Fitness, &F::athletic>(T::Athletic, "athletic", nullptr),
    field<Fitness, &F::motivated>(T::Motivated, "motivated", nullptr),
    field<Fitness, &F::endurance>(T::Endurance, "endurance", nullptr),
    field<Fitness, &F::flexibility>(T::Flexibility, "flexibility", nullptr),
    field<Fitness, &F::routine>(T::Routine, "routine", nullptr),
    field<Fitness, &F::teamWork>(T::TeamWork, "teamWork", nullptr),
    field<Fitness, &F::focus>(T::Focus, "focus", nullptr),
    field<Fitness, &F::variety>(T::Variety, "variety", nullptr),
    field<Fitness, &F::advice>(T::FitnessAdvice, "fitnessAdvice", "More About Your Sun Sign"),
}};
static_assert(inTextOrder(ReadingTextFields), "one field per text, in the order of ReadingText");

// When month and day give a sign, the reading is of that same sign, so sign equals tableSign and
// readAsSunSign is false.
std::optional<Reading> makeReading(const ReadingInput& input)
{
    const std::optional<Sign> sign = signOfDay(input.month, input.day);
    if (!sign)
        return std::nullopt;
    return makeReading(input, *sign);
}

std::optional<Reading> makeReading(const ReadingInput& input, Sign sign)
{
    // The table's sign is computed again so that the chosen sign may differ from it; an input the
    // date table rejects gives nothing even when a sign is chosen.
    const std::optional<Sign> tableSign = signOfDay(input.month, input.day);
    const SignProfile profile = signProfile(sign);
    // The constitution is looked up by the element's text, so an element name that no constitution
    // lists makes the reading fail as a whole.
    const ElementConstitution* constitution = findElementConstitution(text(profile.characteristics.element));
    if (!tableSign || !constitution)
        return std::nullopt;

    const SignCharacteristics& c = profile.characteristics;
    const SignFitnessRatings& r = profile.ratings;
    const SignWriting& w = profile.writing;
    Reading reading;
    reading.input = input;
    reading.sign = sign;
    reading.tableSign = *tableSign;
    reading.picture = sunSignPicture(sign);
    // The braces fill Profile by position, from element first to the three written paragraphs
    // last; every member is a QString, so a swap would still compile and put texts under the wrong
    // captions.
    reading.profile
        = {text(c.element), text(c.luckyNumber), text(c.luckyColor), text(c.luckyDay), text(c.compatibility),
            text(c.birthStone), text(c.quality), text(w.famousPeople), text(w.positiveTraits), text(w.negativeTraits)};
    reading.health
        = {text(c.bodyParts), text(w.healthProblems), text(w.requiredDiet), text(w.dietToAvoid), text(w.dietAdvice)};
    // Both states come from the element's constitution, not from the sign, so signs that share an
    // element share these texts.
    reading.constitution = {text(constitution->description), stateOf(constitution->excess), stateOf(constitution->low)};
    // The order must follow Fitness's members, athletic through variety, with the written advice
    // last.
    reading.fitness = {text(r.athletic), text(r.motivated), text(r.endurance), text(r.flexibility), text(r.routine),
        text(r.teamWork), text(r.focus), text(r.variety), text(w.fitness)};
    // The asanas follow the sign being read, which can differ from tableSign.
    reading.asanas = recommendedAsanas(sign);
    return reading;
}
