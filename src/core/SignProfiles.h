#pragma once

#include "core/SunSign.h"

#include <QString>

#include <array>

// Characteristics of a sign, fixed texts shown on the reading window's first tab and the diet page.
struct SignCharacteristics
{
    Sign sign;
    const char* element; // also the constitution type
    const char* luckyNumber;
    const char* luckyColor;
    const char* luckyDay;
    const char* compatibility;
    const char* birthStone;
    const char* quality;
    const char* bodyParts;
};

// Fitness ratings of a sign, each one of three fixed phrases.
struct SignFitnessRatings
{
    Sign sign;
    const char* athletic;
    const char* endurance;
    const char* flexibility;
    const char* focus;
    const char* motivated;
    const char* routine;
    const char* teamWork;
    const char* variety;
};

// The written paragraphs of a sign.
struct SignWriting
{
    Sign sign;
    const char* famousPeople;
    const char* positiveTraits;
    const char* negativeTraits;
    const char* healthProblems;
    const char* requiredDiet;
    const char* dietToAvoid;
    const char* dietAdvice;
    const char* fitness;
};

struct SignProfile
{
    const SignCharacteristics& characteristics;
    const SignFitnessRatings& ratings;
    const SignWriting& writing;

    Sign sign() const { return characteristics.sign; }
};

// By sign.
SignProfile signProfile(Sign sign);

// Resource path of the sign's picture.
QString sunSignPicture(Sign sign);
