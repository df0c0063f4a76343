// The kinds of small shop tile; the weapon kinds also pick the weapon pack claim popup's icon.
#pragma once

enum class ShopElementType {
  BuyCoins1 = 0,
  BuyCoins2 = 1,
  BuyCoins3 = 2,
  WatchAds = 4,
  BuyBomb1 = 5,
  BuyBomb2 = 6,
  BuyBomb3 = 7,
  BuyRadar = 8,
  BuyBombHor = 9,
  BuyBombVert = 10,
};
