/*
 * Builds the list of shop items, one category after another, from runs of names that share the
 * same terms. Each category function opens a counter and adds its runs, and the counter gives
 * every item the next index. An item's index therefore follows from its place in the code alone.
 * Inserting, removing or moving an entry renumbers the entries after it in that category, so new
 * ones belong at the very end of the category.
 */
#include <initializer_list>

#include "catalogue/props.hpp"

namespace kib {
namespace {

/// Stands for `UnlocksIn` where each item of a run unlocks at the level that equals its index.
constexpr int kLevelOfIndex = -2;

// A bare string converts to an entry of its own, so a name with data needs its own inner braces;
// without them, the data would become the name of a second item. The default is an empty string
// and not null, because both pointers end up in a std::string.
struct Entry {
  Entry(const char* itemName, const char* itemData = "") : name(itemName), data(itemData) {}
  const char* name;
  const char* data;
};

/// Appends the items of one category and numbers them in order.
class Shelf {
 public:
  explicit Shelf(const char* category, int firstIndex = 0) : category_(category), index_(firstIndex) {}

  struct Terms {
    int unlocksIn = 0;
    int price = 0;
  };

  void Add(Terms terms, std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
      // Worked out before index_ moves on in the next line, so the level equals the item's own
      // index: the card Blue is fourth, gets index 3 and unlocks at level 3. The marker -2 itself
      // never reaches an item.
      const int unlocksIn = terms.unlocksIn == kLevelOfIndex ? index_ : terms.unlocksIn;
      Props::ShopItems.push_back({index_++, entry.name, unlocksIn, terms.price, category_, entry.data});
    }
  }

 private:
  const char* category_;
  int index_;
};

constexpr Shelf::Terms kFree{};
constexpr Shelf::Terms kByLevel{.unlocksIn = kLevelOfIndex};
constexpr Shelf::Terms kEvent{.unlocksIn = kEventItem};
constexpr Shelf::Terms Coins(int price) { return {.price = price}; }

void AddSounds() {
  // The numbered sounds run one ahead of their index: Sound 5 has index 4. After Sound 18 at index
  // 17, the event sounds take 18 to 31.
  Shelf shelf(ShopCategory::kSounds);
  shelf.Add(kFree, {{"Sound 1", "2; 2.64;2.81; 3.5"}});
  // Some strings contain spaces and some end in a semicolon, so splitting at every semicolon can
  // give a fifth, empty piece.
  shelf.Add(Coins(1),
            {{"Sound 2", "2; 2.64;2.81; 3.5"}, {"Sound 3", "3.7; 4.31;4.6; 5.3;"}, {"Sound 4", "5.47; 6;6.1; 6.7;"}});
  shelf.Add(Coins(5), {{"Sound 5", "6.8; 7.17;7.5; 7.8;"},
                       {"Sound 6", "8.2; 8.9;9.35; 10;"},
                       {"Sound 7", "10.36; 11.45;11.8; 13.3;"},
                       {"Sound 8", "14.15; 14.6;14.8; 15.36;"},
                       {"Sound 9", "15.9; 16.9;17.15; 18.53;"},
                       {"Sound 10", "18.62;19.17;19.63;20.35;"},
                       {"Sound 11", "20.63;20.94;21.24;22"},
                       {"Sound 12", "22.2;22.5;22.9;23.4"},
                       {"Sound 13", "23.9;25.19;1; 1.9"},
                       {"Sound 14", "25.33;26.71;1; 1.9"},
                       {"Sound 15", "26.71;27.91;1; 1.9"},
                       {"Sound 16", "28.05;29.14;1; 1.9"},
                       {"Sound 17", "31.05;32.43;1; 1.9"},
                       {"Sound 18", "32.71;33.63;1; 1.9"}});
  shelf.Add(kEvent, {{"Halloween 1", "34.19;35.21;35.49;36.59"},
                     {"Halloween 2", "36.86;37.95;36.86;37.95"},
                     {"Halloween 3", "38.12;39.50;39.56;40.95"},
                     {"Winter 1", "41.13;41.55;41.607;42.09"},
                     {"Winter 2", "42.32;43.54;43.59;44.21"},
                     {"Easter 1", "44.246;44.565;44.246;44.565"},
                     {"Easter 2", "44.952;46.428;46.07;46.428"},
                     {"Easter 3", "46.56;47.50;47.17;47.50"},
                     {"Easter 4", "47.613;48.606;47.613;48.606"},
                     {"Easter 5", "48.757;49.354;48.98;49.354"},
                     {"Easter 6", "49.442;50.338;50.74;50.93"},
                     {"Summer 1", "51.005;51.818;51.005;51.818"},
                     {"Summer 2", "52.020;53.106;52.020;53.106"},
                     {"Summer 3", "53.352;53.811;53.352;53.811"}});
}

void AddCards() {
  Shelf shelf(ShopCategory::kCards);
  // A run by level depends on where it stands: this one covers indexes 0 to 5, so Default is
  // available from level 0 and Pink from level 5.
  shelf.Add(kByLevel, {"Default", "Stripes 1", "Stripes 2", "Blue", "Stars", "Pink"});
  shelf.Add(Coins(5), {"Orange", "Green/Blue", "Happy"});
  shelf.Add(Coins(20), {"Stripes 3", "Blue/Red", "Yellow/Pink", "Winter", "Winter 2", "Winter 3", "Shapes",
                        "Summer Colors", "Colorful Comics", "Flowers", "Mexican", "Mexican Floral", "Day & Night 1",
                        "Day & Night 2", "Colors 1", "Colors 2", "Dots", "Emoji"});
  // Names repeat within the category: Colors 2 stands at 24, 31 and 34, so only the index tells
  // these cards apart.
  shelf.Add(Coins(50), {"Cute Skull", "Dots", "Colors", "Squares", "Colors 2", "Dots 2"});
  shelf.Add(kFree, {"Colors 1", "Colors 2", "Rainbow"});
  shelf.Add(kEvent, {"Halloween 1", "Halloween 2", "Halloween 3", "Gingerbread", "Polar Bear", "Mr. Tree", "Snowman",
                     "Easter 1", "Easter 2", "Easter 3", "Easter 4", "Easter 5", "Easter 6", "Summer 1", "Summer 2",
                     "Summer 3"});
}

void AddPlayerBar() {
  Shelf shelf(ShopCategory::kPlayerBar);
  shelf.Add(kByLevel, {"Default", "Green", "Red", "Blue", "Yellow", "Purple", "Pink", "Turquoise", "Orange"});
  shelf.Add(Coins(5), {"Stars"});
  shelf.Add(Coins(100), {"VIP Skin"});
  // From here on the picture number is the index less 11, since eleven built-in bars come first:
  // Stripes is item 11 with picture 0, and Winter 5 is item 48 with picture 37.
  shelf.Add(
      Coins(25),
      {{"Stripes", "0;#FFFFFF;#E2E2E2;"},    {"Paint 1", "1;#FFFFFF;#E2E2E2;"},    {"Paint 2", "2;#FFFFFF;#FFFFFF;"},
       {"Paint 3", "3;#000000;#606060;"},    {"Paint 4", "4;#000000;#606060;"},    {"Paint 5", "5;#000000;#606060;"},
       {"Hearts 2", "6;#FFFFFF;#E5E5E5;"},   {"Colorful", "7;#FFFFFF;#E5E5E5;"},   {"Dots", "8;#FFFFFF;#E5E5E5;"},
       {"Candy", "9;#FFFFFF;#E5E5E5;"},      {"Blue Sky", "10;#000000;#606060;"},  {"Paint 6", "11;#FFFFFF;#E5E5E5;"},
       {"Flowers", "12;#FFFFFF;#E5E5E5;"},   {"Stars", "13;#FFFFFF;#FFE6EF;"},     {"Flowers 2", "14;#FFFFFF;#FFE6EF;"},
       {"Spirals", "15;#FFFFFF;#717171;"},   {"Stripes 2", "16;#FFFFFF;#BE4E63;"}, {"Dots 2", "17;#FFFFFF;#656565;"},
       {"Paint 7", "18;#FFFFFF;#B94A5E;"},   {"Stars 2", "19;#FFFFFF;#935454;"},   {"Stripes 3", "20;#000000;#523535;"},
       {"Paint 8", "21;#4F3800;#825F0D;"},   {"Stripes 4", "22;#000000;#414141;"}, {"Paint 9", "23;#000000;#484848;"},
       {"Stripes 5", "24;#FFFFFF;#1F7363;"}, {"Stripes 6", "25;#FFFFFF;#3F5F89;"}, {"Paint 9", "26;#FFFFFF;#6F6F6F;"}});
  shelf.Add(kFree, {{"Skull", "27;#FFFFFF;#6F6F6F;"},
                    {"Heart Shapes", "28;#FFFFFF;#6F6F6F;"},
                    {"Flowers", "29;#FFFFFF;#6F6F6F;"},
                    {"Koala", "30;#FFFFFF;#6F6F6F;"},
                    {"Rainbow", "31;#FFFFFF;#6F6F6F;"}});
  shelf.Add(kEvent, {{"Halloween", "32;#FFFFFF;#6F6F6F;"},
                     {"Winter 1", "33;#FFFFFF;#6F6F6F;"},
                     {"Winter 2", "34;#FFFFFF;#6F6F6F;"},
                     {"Winter 3", "35;#FFFFFF;#6F6F6F;"},
                     {"Winter 4", "36;#FFFFFF;#6F6F6F;"},
                     {"Winter 5", "37;#FFFFFF;#6F6F6F;"}});
}

void AddWinnerEffect() {
  Shelf shelf(ShopCategory::kWinnerEffect);
  shelf.Add(kByLevel, {"Default", "Hearts", "Rectangles", "Confetti"});
  shelf.Add(Coins(10), {"Celebration"});
  shelf.Add(Coins(15), {"Dots", "Dots 2", "Stars", "Stars 2"});
}

void AddCardColors() {
  Shelf shelf(ShopCategory::kCardColors);
  shelf.Add(kFree, {{"Default", "#e04953,#6bb95e,#427bbe,#eed740"},
                    {"Different", "#FF00AA,#04E9BC,#6540FF,#FF5C00"},
                    {"Darker", "#E50041,#00B704,#0058FF,#FF7700"},
                    {"Lighter", "#FF5A89,#47FFB5,#8AE4FF,#FFC979"}});
}

void AddThrowers() {
  Shelf shelf(ShopCategory::kThrowers);
  shelf.Add(kFree, {"Tomato"});
  shelf.Add(Coins(25), {"Banana", "Peach", "Potato", "Orange", "Milk", "Duck", "Ball", "Pumpkin"});
  // Snowball holds index 9 between two priced runs; moving it below them would shift Cake from 10
  // to 9.
  shelf.Add(kEvent, {"Snowball"});
  shelf.Add(Coins(50), {"Cake", "Cookie", "Strawberry", "Ice Cream", "Egg"});
}

void AddBadges() {
  // Starts one below zero so that None gets -1 and the first real badge, Boy, gets 0. This -1 is
  // an index and has nothing to do with kEventItem, which is a value of UnlocksIn.
  Shelf shelf(ShopCategory::kBadges, -1);
  shelf.Add(kFree, {{"None", "-1"}, {"Boy", "33"}, {"Girl", "34"}});
  shelf.Add(Coins(30), {{"Bunny", "35"},
                        {"Turtle", "36"},
                        {"Panda", "37"},
                        {"Carrot", "38"},
                        {"Fire", "39"},
                        {"Hi", "40"},
                        {"Blue Star", "41"},
                        {"Kiss", "42"},
                        {"Sun", "43"},
                        {"Skull", "44"},
                        {"Umbrella", "45"},
                        {"Cupid", "46"},
                        {"Top Hat", "47"},
                        {"Spiral", "48"},
                        {"Crown", "49"},
                        {"Flower", "50"},
                        {"Clover", "51"}});
  // Up to Christmas 11 the sprite is the index plus 33. The sprites then jump from 62 to 65, so
  // from Easter Bunny, item 30, it is the index plus 35, and no single offset fits the whole
  // category.
  shelf.Add(kEvent, {{"Christmas 1", "52"},   {"Christmas 2", "53"},  {"Christmas 3", "54"},    {"Christmas 4", "55"},
                     {"Christmas 5", "56"},   {"Christmas 6", "57"},  {"Christmas 7", "58"},    {"Christmas 8", "59"},
                     {"Christmas 9", "60"},   {"Christmas 10", "61"}, {"Christmas 11", "62"},   {"Easter Bunny", "65"},
                     {"Easter Chick", "66"},  {"Easter Bag", "67"},   {"Little Tamrelo", "68"}, {"Easter Egg", "69"},
                     {"Easter Basket", "70"}, {"Summer 1", "71"},     {"Summer 2", "72"},       {"Summer 3", "73"}});
}

}  // namespace

// Appends without clearing, so it relies on Load to call it once; a second call would double every
// item. The order of the categories does not affect GetShopItem, which compares both category and
// index.
void Props::LoadShopItems() {
  AddSounds();
  AddCards();
  AddPlayerBar();
  AddWinnerEffect();
  AddCardColors();
  AddThrowers();
  AddBadges();
}

}  // namespace kib
