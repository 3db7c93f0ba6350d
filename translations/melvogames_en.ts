<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>关于Zirel</source>
        <translation>About Zirel</translation>
    </message>
    <message>
        <source>Orvane软件实验室</source>
        <translation>Orvane Software Lab</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Melvo游戏集V1.21</source>
        <translation>Melvo Games 1.21</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>自由绿色</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>FreeWare 2001</source>
        <translation>FreeWare 2001</translation>
    </message>
    <message>
        <source>Orvane软件·Melvo</source>
        <translation>Orvane·Melvo</translation>
    </message>
    <message>
        <source>本机物理内存：</source>
        <translation>Memory:</translation>
    </message>
    <message>
        <source>已经使用：</source>
        <translation>In use:</translation>
    </message>
    <message>
        <source>    尽管有一种境界永远不能达到，因为这个世界有太多的偶然，太多的无奈，太多的不理解......但我相信有了真诚，梦想将不再遥远！</source>
        <translation>    Some heights stay out of reach in a world of chance, helplessness and misunderstanding... but I believe that with sincerity no dream is far away!</translation>
    </message>
    <message>
        <source>敬请关注更为华丽的Orvane软件[Sarro]系列极品游戏！</source>
        <translation>Watch out for the even finer games of the Orvane Software [Sarro] series!</translation>
    </message>
</context>
<context>
    <name>BlocksWindow</name>
    <message>
        <source>1.A</source>
        <translation>1.A</translation>
    </message>
    <message>
        <source>2.AA</source>
        <translation>2.AA</translation>
    </message>
    <message>
        <source>3.AAA</source>
        <translation>3.AAA</translation>
    </message>
    <message>
        <source>4.AAAA</source>
        <translation>4.AAAA</translation>
    </message>
    <message>
        <source>5.AAAAA</source>
        <translation>5.AAAAA</translation>
    </message>
    <message>
        <source>6.AAAAAA</source>
        <translation>6.AAAAAA</translation>
    </message>
    <message>
        <source>7.终级快跑</source>
        <translation>7.Sprint</translation>
    </message>
    <message>
        <source>8.神影重现</source>
        <translation>8.Phantom</translation>
    </message>
    <message>
        <source>游戏选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停游戏</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>结束此局</source>
        <translation>End Game</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>背景音乐</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>游戏区域</source>
        <translation>Well Size</translation>
    </message>
    <message>
        <source>游戏级别</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>游戏提示</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Orvane软件</source>
        <translation>Orvane<byte value="xd"/>Software</translation>
    </message>
    <message>
        <source>Melvo提示！</source>
        <translation>Melvo Notice</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>您好大意噢，游戏结束！<byte value="xd"/><byte value="xd"/>总分为：『%1 』分！<byte value="xd"/><byte value="xd"/>游戏区域：%2<byte value="xd"/>游戏级别：%3<byte value="xd"/><byte value="xd"/></source>
        <translation><byte value="xd"/><byte value="xd"/>Oops, too careless: game over!<byte value="xd"/><byte value="xd"/>Score: [ %1 ] points!<byte value="xd"/><byte value="xd"/>Well size: %2<byte value="xd"/>Level: %3<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Orvane软件.Melvo<byte value="xd"/><byte value="xd"/><byte value="xd"/>免费使用，祝您天天好心情！<byte value="xd"/><byte value="xd"/>游戏玩法：<byte value="xd"/>使用 ↑ 键，变方块的形状；<byte value="xd"/>使用 ↓ 键，方块垂直加速下降；<byte value="xd"/>使用 → 键，方块向右移动；<byte value="xd"/>使用 ← 键，方块向左移动；<byte value="xd"/>使用Enter键（即回车键），开始游戏；<byte value="xd"/>使用空格键暂停游戏；<byte value="xd"/><byte value="xd"/>Orvane Software Laboratory<byte value="xd"/>Orvane软件.Melvo<byte value="xd"/>2001.12</source>
        <translation><byte value="xd"/>Orvane Software.Melvo<byte value="xd"/><byte value="xd"/><byte value="xd"/>Free to use. Have a good day, every day!<byte value="xd"/><byte value="xd"/>How to play:<byte value="xd"/>↑ turns the brick;<byte value="xd"/>↓ drops the brick faster;<byte value="xd"/>→ moves the brick right;<byte value="xd"/>← moves the brick left;<byte value="xd"/>Enter starts a game;<byte value="xd"/>Space pauses the game;<byte value="xd"/><byte value="xd"/>Orvane Software Laboratory<byte value="xd"/>Orvane Software.Melvo<byte value="xd"/>2001.12</translation>
    </message>
    <message>
        <source>Melvo游戏集V1.21提示：</source>
        <translation>Melvo Games V1.21 Notice:</translation>
    </message>
    <message>
        <source>游戏区域大小：</source>
        <translation>Well size:</translation>
    </message>
    <message>
        <source>游戏级别：</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>总分为：%1 分</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>下一个砖头：</source>
        <translation>Next brick:</translation>
    </message>
    <message>
        <source>rez游戏区，方块井</source>
        <translation>rez playing field, the well</translation>
    </message>
    <message>
        <source>按回车键开始</source>
        <translation>Press Enter to start</translation>
    </message>
    <message>
        <source>，暂停</source>
        <translation>, paused</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>    Orvane软件实验室成立于2001年，是一个由几位软件爱好者组成的小型独立工作室，专注于Windows平台上小巧、实用、绿色的共享软件和免费软件的开发。

    我们相信：好软件不一定要庞大。几百K的程序，也能给用户带来方便和快乐。实验室的作品全部采用简体中文界面，无需安装，不写注册表，解压即用，删除即走。

    目前实验室已推出游戏、工具、教育三大类共十余款软件，累计下载量超过十万次。今后我们将继续秉承“真诚、创新、共享”的宗旨，为广大用户奉献更多精品！</source>
        <translation>    Orvane Software Lab was founded in 2001 by a few software enthusiasts as a small independent studio. It makes small, useful, portable shareware and freeware for Windows.

    We believe good software need not be big: a program of a few hundred K can bring its users ease and joy. All our programs have a Simplified Chinese interface, need no installation and write nothing to the registry: unpack and run, delete and they are gone.

    The lab has published more than ten programs so far, games, tools and learning software, downloaded over a hundred thousand times. We will keep to our motto &quot;sincerity, innovation, sharing&quot; and bring our users more fine software!</translation>
    </message>
    <message>
        <source>^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
【Melvo游戏集 V1.21】
运行平台：Windows 95/98/Me/NT/2000/XP
软件简介：五款经典休闲小游戏合集（rez、华容道、zuz、救神族、快速算），托盘图标随时呼出，绿色免费。
^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
【Sarro系列 · 星际护卫】
运行平台：Windows 98/Me/2000/XP，需DirectX 8.0
软件简介：横版射击游戏，十二个关卡，支持双人同屏对战，即将推出。
^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
【Orvane记事通 V2.0】
运行平台：Windows 95/98/Me/NT/2000/XP
软件简介：桌面便签与定时提醒工具，支持农历、节假日提醒和数据加密。
^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
【口算小博士 V1.5】
运行平台：Windows 95/98/Me/2000/XP
软件简介：小学生口算练习软件，自动出题、计时评分，家长可查看成绩记录。
^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^</source>
        <translation>^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
[Melvo Games V1.21]
Runs on: Windows 95/98/Me/NT/2000/XP
About: five classic casual games in one (rez, Huarong Pass, zuz, Save the Gods, Quick 24), called up from the tray icon at any time; portable and free.
^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
[Sarro series · Star Guard]
Runs on: Windows 98/Me/2000/XP, needs DirectX 8.0
About: a side-scrolling shooter, twelve stages, two players on one screen; coming soon.
^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
[Orvane Notes V2.0]
Runs on: Windows 95/98/Me/NT/2000/XP
About: desktop notes and reminders, with the lunar calendar, holiday reminders and encrypted data.
^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
[Dr. Mental Arithmetic V1.5]
Runs on: Windows 95/98/Me/2000/XP
About: mental arithmetic practice for pupils: it sets the sums, times and marks them, and parents can see the results.
^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^</translation>
    </message>
    <message>
        <source>    Orvane软件实验室诚邀各界朋友成为我们的战略合作伙伴！

一、合作方式：
    1．赞助开发：赞助实验室新软件的开发，软件启动画面及关于窗口将显示贵单位的名称和标志；
    2．广告合作：在本窗口“公益广告”页及软件网站上发布贵单位的广告；
    3．软件定制：为贵单位量身开发小型管理软件、宣传光盘及网站。

二、合作伙伴享有：
    ◆ 实验室全部软件的免费授权及终身升级；
    ◆ 新软件的优先试用权；
    ◆ 软件定制费用的八折优惠。

    有意者请通过“联系方式”页与我们联系，期待与您携手共进！</source>
        <translation>    Orvane Software Lab invites friends from all walks of life to become our strategic partners!

1. Ways to work with us:
    1. Sponsorship: sponsor a new program of the lab; its start screen and about window will show your name and logo;
    2. Advertising: your advertisement on the &quot;Appeal&quot; page of this window and on our web site;
    3. Custom software: small business programs, promotional CDs and web sites made to measure for you.

2. Partners enjoy:
    ◆ free licences and lifelong upgrades for all our programs;
    ◆ first trial of new programs;
    ◆ 20% off custom software.

    If you are interested, reach us through the &quot;Contact&quot; page. We look forward to working with you!</translation>
    </message>
    <message>
        <source>    如果您在使用Orvane软件的过程中发现任何问题，或有好的意见和建议，欢迎通过以上方式告诉我们。提出宝贵意见的朋友将有机会登上Orvane软件实验室荣誉榜！</source>
        <translation>    If you find any problem while using Orvane software, or have ideas and suggestions, please tell us through the addresses above. Friends who send valuable advice may join the Orvane Software Lab Honour Roll!</translation>
    </message>
    <message>
        <source>Orvane软件&amp;战略伙伴</source>
        <translation>Orvane Software &amp; Partners</translation>
    </message>
    <message>
        <source>Orvane软件实验室的尊旨</source>
        <translation>The motto of Orvane Software Lab</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭此窗口</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>下次运行时不要显示。</source>
        <translation>Don&apos;t show again.</translation>
    </message>
    <message>
        <source>软件特色</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>联系方式</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>荣誉榜</source>
        <translation>Honours</translation>
    </message>
    <message>
        <source>Orvane简介</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Orvane软件</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>公益广告</source>
        <translation>Appeal</translation>
    </message>
    <message>
        <source>战略合作</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>技术支持/联系方式：</source>
        <translation>Support / contact:</translation>
    </message>
    <message>
        <source>网址：</source>
        <translation>Web: </translation>
    </message>
    <message>
        <source>Orvane软件实验室荣誉榜</source>
        <translation>Orvane Software Lab Honour Roll</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>工作地址：</source>
        <translation>Workplace:</translation>
    </message>
    <message>
        <source>荣耀等级：</source>
        <translation>Honour:</translation>
    </message>
    <message>
        <source>Orvane软件实验室简介</source>
        <translation>About Orvane Software Lab</translation>
    </message>
    <message>
        <source>保护环境&#x3000;人人有责</source>
        <translation>Caring for nature is up to all of us</translation>
    </message>
    <message>
        <source>地球是我们共同的家园，</source>
        <translation>The earth is our common home:</translation>
    </message>
    <message>
        <source>请节约每一滴水、每一度电，</source>
        <translation>save every drop of water and watt,</translation>
    </message>
    <message>
        <source>少用一次性筷子和塑料袋，</source>
        <translation>use fewer throwaway chopsticks and bags,</translation>
    </message>
    <message>
        <source>多种一棵树，多留一片绿荫，</source>
        <translation>plant a tree, keep some green shade,</translation>
    </message>
    <message>
        <source>让天更蓝、水更清、山更绿！</source>
        <translation>for bluer skies, clearer water, greener hills!</translation>
    </message>
    <message>
        <source>——Orvane软件实验室 倡议</source>
        <translation>— a call from Orvane Software Lab</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>Melvo游戏集V1.21<byte value="xd"/><byte value="xd"/>绿色并自由的益智游戏软件!适合校园...<byte value="xd"/>支持Windows9xMe,NT,2000,xp平台!<byte value="xd"/>运行后会在Windows系统栏产生一个水晶<byte value="xd"/>图标, 在这个图标点鼠标左键可显示或隐<byte value="xd"/>藏主程序菜单!<byte value="xd"/><byte value="xd"/>Orvane Software Laboratory<byte value="xd"/>Orvane软件.Melvo<byte value="xd"/>2001.12</source>
        <translation>Melvo Games V1.21<byte value="xd"/><byte value="xd"/>Free, portable puzzle games! Just right for school...<byte value="xd"/>Runs on Windows 9x/Me, NT, 2000 and XP!<byte value="xd"/>Once started, it puts a crystal icon in the<byte value="xd"/>notification area: left-click the icon to show<byte value="xd"/>or hide the main menu!<byte value="xd"/><byte value="xd"/>Orvane Software Laboratory<byte value="xd"/>Orvane Software.Melvo<byte value="xd"/>2001.12</translation>
    </message>
    <message>
        <source>Melvo游戏集V1.21提示！</source>
        <translation>Melvo Games V1.21 Notice</translation>
    </message>
    <message>
        <source>Melvo游戏集V1.2</source>
        <translation>Melvo Games V1.2</translation>
    </message>
    <message>
        <source>华容道</source>
        <translation>Huarong<byte value="xd"/>Pass</translation>
    </message>
    <message>
        <source>救神族</source>
        <translation>Save<byte value="xd"/>Gods</translation>
    </message>
    <message>
        <source>快速算</source>
        <translation>Quick<byte value="xd"/>24</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Melvo游戏集v1.21*-*</source>
        <translation>Melvo Games v1.21*-*</translation>
    </message>
    <message>
        <source>打开或关闭主菜单</source>
        <translation>Show or hide the main menu</translation>
    </message>
    <message>
        <source>rez，方块下落游戏</source>
        <translation>rez, falling blocks</translation>
    </message>
    <message>
        <source>华容道，滑块游戏</source>
        <translation>Huarong Pass, sliding-block puzzle</translation>
    </message>
    <message>
        <source>救神族，救援游戏</source>
        <translation>Save the Gods, keep-it-up game</translation>
    </message>
    <message>
        <source>zuz，打小狗游戏</source>
        <translation>zuz, catch the puppy</translation>
    </message>
    <message>
        <source>快速算，24点纸牌游戏</source>
        <translation>Quick 24, the 24-point card game</translation>
    </message>
</context>
<context>
    <name>Points24Window</name>
    <message>
        <source>Orvane软件.Melvo<byte value="xd"/><byte value="xd"/>可以输入:<byte value="xd"/>数字( 0~9 );<byte value="xd"/>运算符 乘 * ,除  ,加 + ,减 - ;<byte value="xd"/>小括号 ();</source>
        <translation>Orvane Software.Melvo<byte value="xd"/><byte value="xd"/>You can type:<byte value="xd"/>digits ( 0~9 );<byte value="xd"/>operators times * , divide  , plus + , minus - ;<byte value="xd"/>parentheses ();</translation>
    </message>
    <message>
        <source>1.点击&quot;开始&quot;按钮，游戏开始，系统将发出4张扑克牌。</source>
        <translation>1. Click &quot;Start&quot;: four cards are dealt.</translation>
    </message>
    <message>
        <source>2. 要求用户利用扑克牌显示的数字，通过加减乘除运算，以最快的速度得出24（可以使用括号），JQKA和&quot;王&quot;算做1。然后在文本框中写好表达式，接着点击&quot;计算&quot;按钮。</source>
        <translation>2. Make 24 from the numbers on the cards with + - * / (brackets allowed), as fast as you can; J, Q, K, A and the joker count as 1. Type the expression in the box, then click &quot;Check&quot;.</translation>
    </message>
    <message>
        <source>3.这时系统会计算输入表达式的结果，告诉用户是对还是错了。在弹出的对话框中点击&quot;确定&quot;按钮，如果错了可以再次输入新的表达式，重复上一步。直到您的表达式正确，这时系统会恭喜算对了！</source>
        <translation>3. The program works the expression out and tells you whether it is right. Click &quot;OK&quot; in the box; if it is wrong, type a new expression and try again, until the program congratulates you!</translation>
    </message>
    <message>
        <source>快速算</source>
        <translation>Quick 24</translation>
    </message>
    <message>
        <source>在下面输入数学表达式:</source>
        <translation>Type the expression below:</translation>
    </message>
    <message>
        <source>使用时间：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>帮助：</source>
        <translation>Help:</translation>
    </message>
    <message>
        <source>第%1张牌</source>
        <translation>Card %1</translation>
    </message>
    <message>
        <source>数学表达式</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>value %1</translation>
    </message>
</context>
<context>
    <name>PuppyWindow</name>
    <message>
        <source><byte value="xd"/>Orvane Software Laboratory<byte value="xd"/>Orvane软件.Melvo<byte value="xd"/><byte value="xd"/>追逃跑的小狗，因为它偷了我的脚踏车*p^...... 瞄准-&gt;出手 逮住它！<byte value="xd"/><byte value="xd"/>注：空格键即[开始]或[暂停]游戏！<byte value="xd"/>逮一只得5分，逃跑一次减1分，失手2分。</source>
        <translation><byte value="xd"/>Orvane Software Laboratory<byte value="xd"/>Orvane Software.Melvo<byte value="xd"/><byte value="xd"/>Catch the runaway puppy: it stole my bike *p^...... Aim -&gt; strike, got it!<byte value="xd"/><byte value="xd"/>Note: Space [starts] or [pauses] the game!<byte value="xd"/>A catch scores 5, an escape costs 1, a miss costs 2.</translation>
    </message>
    <message>
        <source>走狗级</source>
        <translation>Walking Dog</translation>
    </message>
    <message>
        <source>奔狗级</source>
        <translation>Running Dog</translation>
    </message>
    <message>
        <source>飞狗级</source>
        <translation>Flying Dog</translation>
    </message>
    <message>
        <source>zuz</source>
        <translation>zuz</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>逃跑</source>
        <translation>Fled</translation>
    </message>
    <message>
        <source>捉住</source>
        <translation>Got</translation>
    </message>
    <message>
        <source>失手</source>
        <translation>Miss</translation>
    </message>
    <message>
        <source>总分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>zuz提示</source>
        <translation>zuz Notice</translation>
    </message>
    <message>
        <source>zuz游戏区：用木槌打出洞的小狗</source>
        <translation>zuz playing field: hit the puppies that come out of their holes with the mallet</translation>
    </message>
</context>
<context>
    <name>RescueWindow</name>
    <message>
        <source>=Zirel=询问:拯救[仲裁者]?</source>
        <translation>=Zirel= asks: rescue the [Arbiter]?</translation>
    </message>
    <message>
        <source>    银河碳基历年456789，34渺年，正义的神族为争夺自己<byte value="xd"/>被T族强占的固有家园，派遣强力终极武力[仲裁者]通过恒<byte value="xd"/>星蛙跳，来到T族上空，[仲裁者]可以聚集强大的硅体幽能<byte value="xd"/>，通过局部空间折叠，传送己方如[黑暗武士]，[狂剑客].<byte value="xd"/>..不能进行远程蛙跳的得力地面/空中兵种。<byte value="xd"/>    为了夺回家园，为了伟大神族的胜利，你必须不断用[幽<byte value="xd"/>能能量针]为[仲裁者]补充幽能，并不要使[仲裁者]因幽<byte value="xd"/>能耗尽而坠入T族基地火力范围，[仲裁者]会找到最合适的<byte value="xd"/>传送点的。<byte value="xd"/>	=Zirel=祝你顺利!!!<byte value="xd"/><byte value="xd"/>Orvane软件.Melvo<byte value="xd"/>Orvane Software Laboratory<byte value="xd"/>策划/程序：Zirel<byte value="xd"/>图像/音效：Orvane软件实验室<byte value="xd"/>2002.3</source>
        <translation>    Galactic carbon year 456789, 34th aeon: to win back the<byte value="xd"/>homeland the T race seized from them, the righteous Gods<byte value="xd"/>send their mightiest weapon, the [Arbiter], by star jump to<byte value="xd"/>the skies above the T race. The [Arbiter] gathers vast<byte value="xd"/>psionic power and, folding space, brings over fighters<byte value="xd"/>such as [Dark Knights] and [Berserkers] that cannot make<byte value="xd"/>the long jump themselves.<byte value="xd"/>    To win back the homeland, for the victory of the great<byte value="xd"/>Gods, keep charging the [Arbiter] with the [Psionic Needle]<byte value="xd"/>and never let it run dry and fall into the fire of the T<byte value="xd"/>base: the [Arbiter] will find the right place to warp in.<byte value="xd"/>	=Zirel= wishes you luck!!!<byte value="xd"/><byte value="xd"/>Orvane Software.Melvo<byte value="xd"/>Orvane Software Laboratory<byte value="xd"/>Design/code: Zirel<byte value="xd"/>Pictures/sounds: Orvane Software Lab<byte value="xd"/>2002.3</translation>
    </message>
    <message>
        <source>=Zirel=询问:你还有信心拯救[仲裁者],拯救神族吗?</source>
        <translation>=Zirel= asks: will you still rescue the [Arbiter] and save the Gods?</translation>
    </message>
    <message>
        <source>神族执政官：您已失去我们赖依制胜的[仲裁者],难道正义真的就无法<byte value="xd"/>	        伸张吗？我们的家园要永远被这些强盗的T族占领吗?!<byte value="xd"/><byte value="xd"/>	        （注：『取消』则退出本程序！）</source>
        <translation>Executor of the Gods: you have lost the [Arbiter] our victory rests on. Can justice<byte value="xd"/>	        never be done? Shall these T race robbers hold our homeland for ever?!<byte value="xd"/><byte value="xd"/>	        (Note: [Cancel] ends the program!)</translation>
    </message>
    <message>
        <source>救神族</source>
        <translation>Save the Gods</translation>
    </message>
    <message>
        <source>救神族游戏区：用鼠标移动针，把神族弹回去</source>
        <translation>Save the Gods playing field: move the needle with the mouse to bounce the god back up</translation>
    </message>
</context>
<context>
    <name>SliderWindow</name>
    <message>
        <source>兵不在多，四个则行</source>
        <translation>Four soldiers are enough,</translation>
    </message>
    <message>
        <source>将不在广，五虎则灵</source>
        <translation>five tiger generals win;</translation>
    </message>
    <message>
        <source>斯是游戏，唯吾闲情</source>
        <translation>a game for an idle hour.</translation>
    </message>
    <message>
        <source>曹操逃得快，小兵追得勤</source>
        <translation>Cao Cao runs, troops chase,</translation>
    </message>
    <message>
        <source>过关斩将，聚会四星</source>
        <translation>through the gates they meet,</translation>
    </message>
    <message>
        <source>华容小道，关羽动心</source>
        <translation>on Huarong Trail Guan Yu</translation>
    </message>
    <message>
        <source>私放曹操，报答恩情</source>
        <translation>lets Cao Cao go in thanks:</translation>
    </message>
    <message>
        <source>有诗云：华容游戏见真情</source>
        <translation>Huarong shows a true heart.</translation>
    </message>
    <message>
        <source>你胜利了！你真行！</source>
        <translation>You won! Well done!</translation>
    </message>
    <message>
        <source>恭喜</source>
        <translation>Congratulations</translation>
    </message>
    <message>
        <source>华容道</source>
        <translation>Huarong Pass</translation>
    </message>
    <message>
        <source>出  口</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>华容小径</source>
        <translation>Huarong Trail</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>退出游戏</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Orvane软件  欢迎使用</source>
        <translation>Welcome to Orvane</translation>
    </message>
    <message>
        <source>已过时间：%1秒</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>你胜利了！你真行！，你所花时间为：%1秒</source>
        <translation>You won! Well done! Your time: %1 s</translation>
    </message>
    <message>
        <source>张飞</source>
        <translation>Zhang Fei</translation>
    </message>
    <message>
        <source>曹操</source>
        <translation>Cao Cao</translation>
    </message>
    <message>
        <source>赵云</source>
        <translation>Zhao Yun</translation>
    </message>
    <message>
        <source>马超</source>
        <translation>Ma Chao</translation>
    </message>
    <message>
        <source>关羽</source>
        <translation>Guan Yu</translation>
    </message>
    <message>
        <source>黄忠</source>
        <translation>Huang Zhong</translation>
    </message>
    <message>
        <source>兵一</source>
        <translation>Soldier 1</translation>
    </message>
    <message>
        <source>兵二</source>
        <translation>Soldier 2</translation>
    </message>
    <message>
        <source>兵三</source>
        <translation>Soldier 3</translation>
    </message>
    <message>
        <source>兵四</source>
        <translation>Soldier 4</translation>
    </message>
    <message>
        <source>华容道棋盘</source>
        <translation>Huarong Pass board</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>第%1行，第%2列</source>
        <translation>row %1, column %2</translation>
    </message>
</context>
<context>
    <name>blocks::BrickBoard</name>
    <message>
        <source>%1行%2列</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>第一级: A级</source>
        <translation>Level 1: A</translation>
    </message>
    <message>
        <source>第二级: AA级</source>
        <translation>Level 2: AA</translation>
    </message>
    <message>
        <source>第三级: AAA级</source>
        <translation>Level 3: AAA</translation>
    </message>
    <message>
        <source>第四级: AAAA级</source>
        <translation>Level 4: AAAA</translation>
    </message>
    <message>
        <source>第五级: AAAAA级</source>
        <translation>Level 5: AAAAA</translation>
    </message>
    <message>
        <source>第六级: AAAAAA级</source>
        <translation>Level 6: AAAAAA</translation>
    </message>
    <message>
        <source>第七级: 终级快跑</source>
        <translation>Level 7: Sprint</translation>
    </message>
    <message>
        <source>第八级: 神影重现</source>
        <translation>Level 8: Phantom</translation>
    </message>
</context>
<context>
    <name>launcher::Startup</name>
    <message>
        <source>＝Melvo＝提示！<byte value="xd"/><byte value="xd"/>你好粗心呀，这个程序已经启动啦！<byte value="xd"/><byte value="xd"/> (注：查看Windows系统托盘淡绿水晶图标!<byte value="xd"/>  单击鼠标左键即可打开或关闭主菜单!)</source>
        <translation>=Melvo= Notice!<byte value="xd"/><byte value="xd"/>How careless of you: the program is already running!<byte value="xd"/><byte value="xd"/> (Look for the light green crystal icon in the notification area!<byte value="xd"/>  A left click on it shows or hides the main menu!)</translation>
    </message>
    <message>
        <source>Melvo游戏集V1.21提示！</source>
        <translation>Melvo Games V1.21 Notice</translation>
    </message>
    <message>
        <source>Melvo游戏集v1.21</source>
        <translation>Melvo Games v1.21</translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>重试(&amp;R)</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>points24::CardGame</name>
    <message>
        <source>您没有输入任何数！</source>
        <translation>You have not typed any number!</translation>
    </message>
    <message>
        <source>错误：</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>您输入的数至少有一个不是系统所发%1张扑克中的一个</source>
        <translation>At least one of your numbers is not one of the %1 cards dealt</translation>
    </message>
    <message>
        <source>输入错误：</source>
        <translation>Input error:</translation>
    </message>
    <message>
        <source>您的输入有误</source>
        <translation>Your input is not a valid expression</translation>
    </message>
    <message>
        <source>输入错误:</source>
        <translation>Input error:</translation>
    </message>
    <message>
        <source>您真行！！！继续努力！</source>
        <translation>Well done!!! Keep it up!</translation>
    </message>
    <message>
        <source>对了：</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>您输入的表达式的计算结果为%1!</source>
        <translation>Your expression makes %1!</translation>
    </message>
    <message>
        <source>错了:</source>
        <translation>Wrong:</translation>
    </message>
    <message>
        <source>使用时间：%1秒</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Restart</translation>
    </message>
</context>
<context>
    <name>puppy::PuppyGame</name>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
</context>
</TS>
