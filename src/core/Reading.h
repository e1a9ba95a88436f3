#pragma once

#include "core/AsanaCatalogue.h"
#include "core/SunSign.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// What a person typed and picked; also all that a reading file keeps of a reading.
struct ReadingInput
{
    QString name;
    int day = 0;
    int month = 0; // 1 to 12, January first
    int year = 0;

    friend bool operator==(const ReadingInput& a, const ReadingInput& b)
    {
        return a.name == b.name && a.day == b.day && a.month == b.month && a.year == b.year;
    }
};

// What an element does in the body in one state, in excess or low.
struct ElementState
{
    QString effects;
    QString itemsToTake;
    QString itemsToAvoid;
    QString remedy;
};

// Everything one reading shows: in the reading window, on its asana pages and in the report.
struct Reading
{
    ReadingInput input;
    Sign sign = Sign::Aries;
    // The sign the date table gives the input's date. Another sign is read only at the person's asking, when the
    // Sun was in it on the birthday.
    Sign tableSign = Sign::Aries;
    QString picture; // resource path of the sign's picture

    struct Profile
    {
        QString element; // also the constitution type
        QString luckyNumber;
        QString luckyColor;
        QString luckyDay;
        QString compatibility;
        QString birthStone;
        QString quality;
        QString famousPeople;
        QString positiveTraits;
        QString negativeTraits;
    } profile;

    struct Health
    {
        QString bodyParts;
        QString problems;
        QString requiredDiet;
        QString dietToAvoid;
        QString dietAdvice;
    } health;

    struct Constitution
    {
        QString description; // what the element governs in the body
        ElementState excess;
        ElementState low;
    } constitution;

    struct Fitness
    {
        QString athletic;
        QString motivated;
        QString endurance;
        QString flexibility;
        QString routine;
        QString teamWork;
        QString focus;
        QString variety;
        QString advice;
    } fitness;

    QVector<RecommendedAsana> asanas;

    bool readAsSunSign() const { return sign != tableSign; }
};

// Every text of a reading but its sign and picture.
enum class ReadingText {
    Element,
    LuckyNumber,
    LuckyColor,
    LuckyDay,
    Compatibility,
    BirthStone,
    Quality,
    FamousPeople,
    PositiveTraits,
    NegativeTraits,
    BodyParts,
    HealthProblems,
    RequiredDiet,
    DietToAvoid,
    DietAdvice,
    Constitution,
    ExcessEffects,
    ExcessItemsToTake,
    ExcessItemsToAvoid,
    ExcessRemedy,
    LowEffects,
    LowItemsToTake,
    LowItemsToAvoid,
    LowRemedy,
    Athletic,
    Motivated,
    Endurance,
    Flexibility,
    Routine,
    TeamWork,
    Focus,
    Variety,
    FitnessAdvice,
};
constexpr int ReadingTextCount = int(ReadingText::FitnessAdvice) + 1;

// One text of a reading: the name tools and tests know it by, the report's caption for it (none where the report
// heads it otherwise), and where the reading holds it.
struct ReadingTextField
{
    ReadingText text;
    const char* name;
    const char* caption;
    const QString& (*of)(const Reading&);
    QString& (*in)(Reading&);
};

// In the order of ReadingText.
extern const std::array<ReadingTextField, ReadingTextCount> ReadingTextFields;

inline const ReadingTextField& readingTextField(ReadingText text)
{
    return ReadingTextFields[std::size_t(text)];
}

// The reading of the sign the input's month and day fall under; nothing when they name no day of the year.
std::optional<Reading> makeReading(const ReadingInput& input);
// The same name and date read as the sign chosen; nothing when they name no day of the year.
std::optional<Reading> makeReading(const ReadingInput& input, Sign sign);
