#pragma once

namespace gameplay::early {

// Five per category, in the categories' order: numbers, shapes, colours, plants, animals, transport,
// professions. The numbers are stored values.
enum class SubCategory {
    none = 0,
    numericOne = 1, numericTwo = 2, numericThree = 3, numericFour = 4, numericFive = 5,
    circle = 6, square = 7, triangle = 8, rectangle = 9, oval = 10,
    red = 11, yellow = 12, blue = 13, orange = 14, green = 15,
    vegetables = 16, fruits = 17, berries = 18, flowers = 19, trees = 20,
    beasts = 21, birds = 22, fishes = 23, dinosaurs = 24, pets = 25,
    civil = 26, sea = 27, air = 28, publicTransport = 29, special = 30,
    builder = 31, doctor = 32, cook = 33, artist = 34, musician = 35,
};

} // namespace gameplay::early
