#pragma once

#include <QString>

#include <array>

// What an element does in the body in one state, in excess or low, with what to eat and avoid and a remedy.
struct ElementStateTexts
{
    const char* effects;
    const char* itemToTake;
    const char* itemToAvoid;
    const char* remedy;
};

// What an element governs in the body, and what it does when it is in excess and when it is low.
struct ElementConstitution
{
    const char* element;
    const char* description;
    ElementStateTexts excess;
    ElementStateTexts low;
};

constexpr int ElementCount = 4;

// The four constitutions in lookup order: Fire, Air, Water, Earth.
const std::array<ElementConstitution, ElementCount>& elementConstitutions();

// Exact, case-sensitive match in lookup order; nullptr when no element has this name.
const ElementConstitution* findElementConstitution(const QString& element);
